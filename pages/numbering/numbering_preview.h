#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/listing/folder_snapshot.h"
#include "engine/names/name_rules.h"
#include "pages/numbering/numbering_order.h"
#include "pages/numbering/numbering_rules.h"
#include "pages/numbering/numbering_words.h"
#include "pages/numbering/preview_lines.h"

// What the Numbering page's preview shows: each item with the name the run would give it, planned by the
// engine over the same reading of the folder, so a suffix the run adds is shown and an item the run would
// refuse is marked with why.
namespace numbering {

// "{name}  →  {new_name}", without its line break.
std::string preview_line(std::string_view name, std::string_view new_name);

// Said above the preview when zero-padding to `digit_count` cannot give `items` numbers, up to
// `largest_number`, one width.
std::string digit_count_note(std::size_t digit_count, std::size_t items, std::uint64_t largest_number,
                             const NumberingWords& words = {});

// The numbering preview: `head` (notes that stand above the items), then the note on too few digits, then
// the items in the order given, numbered from `first_number` on; an item the order placed by its modified
// time for want of a date taken says so. The plan is made now; each line's text when it is asked for.
std::shared_ptr<const PreviewLines> numbering_preview(const engine::FolderSnapshot& folder, const OrderedNames& ordered,
                                                      const NumberingSettings& settings, std::uint64_t first_number,
                                                      std::vector<std::string> head = {},
                                                      const NumberingWords& words = {});
// The removal preview: `head`, the removal header, then every item with the name the removal gives it.
std::shared_ptr<const PreviewLines> removal_preview(const engine::FolderSnapshot& folder,
                                                    const std::vector<std::string>& items, engine::TargetKind target,
                                                    const std::vector<std::string>& patterns,
                                                    std::vector<std::string> head = {},
                                                    const NumberingWords& words = {});

// The same previews with every line made: each line ends with a line break when shown.
std::vector<std::string> numbering_preview_lines(const engine::FolderSnapshot& folder, const OrderedNames& ordered,
                                                 const NumberingSettings& settings, std::uint64_t first_number = 1);
std::vector<std::string> numbering_preview_lines(const engine::FolderSnapshot& folder,
                                                 const std::vector<std::string>& items,
                                                 const NumberingSettings& settings);
std::vector<std::string> removal_preview_lines(const engine::FolderSnapshot& folder,
                                               const std::vector<std::string>& items, engine::TargetKind target,
                                               const std::vector<std::string>& patterns);

}  // namespace numbering
