#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/names/name_rules.h"

namespace engine {

// Whether a listing includes the entries a folder's ordinary view hides: names that begin with a dot and,
// on Windows, entries with the hidden or system attribute.
enum class HiddenEntries { listed, skipped };

// The items of a folder, and how many entries under a run's temporary names were left out: those belong
// to a run that is still going on or was interrupted, and are never offered as items.
struct ItemListing {
    std::vector<std::string> names;
    std::size_t temporary = 0;
};

// Names of the files (or subfolders) directly inside `folder`, in natural order, temporary names left out.
// A path that is not an existing folder yields an empty list; a folder that exists but cannot be read
// throws std::filesystem::filesystem_error.
ItemListing list_folder_items(const std::filesystem::path& folder, TargetKind target = TargetKind::file,
                              std::optional<std::string_view> ext_filter = std::nullopt,
                              HiddenEntries hidden = HiddenEntries::listed);
// The names of list_folder_items.
std::vector<std::string> list_items(const std::filesystem::path& folder, TargetKind target = TargetKind::file,
                                    std::optional<std::string_view> ext_filter = std::nullopt,
                                    HiddenEntries hidden = HiddenEntries::listed);

}  // namespace engine
