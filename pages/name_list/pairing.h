#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/names/name_rules.h"
#include "pages/name_list/pair_checks.h"
#include "pages/name_list/pair_record.h"

// The pairing a pass would make of the listed items and the editor's new names, laid out line by line as
// the editor shows the names, so that the page can show beside each line the item it names.
namespace name_list {

// The editor's lines: its text in the form QTextDocument::toRawText gives it, split where the editor starts
// a new line (U+2029 between blocks, U+2028 inside one). A line can still hold several names, since
// parse_new_names also splits at boundaries the editor shows inline (VT, FF, U+001C..U+001E, U+0085).
std::vector<std::string_view> editor_lines(std::string_view raw_text);

enum class LineRole : std::uint8_t {
    names,           // gives one or more names
    skipped,         // blank, and a later line gives a name: the pass drops it and pairs on
    trailing_blank,  // blank, and no later line gives a name: dropping it moves nothing
};

struct EditorLine {
    LineRole role = LineRole::trailing_blank;
    std::uint32_t first_name = 0;  // names: the names [first_name, first_name + name_count) are given here
    std::uint32_t name_count = 0;
};

enum class RowKind : std::uint8_t {
    names,          // beside the line that gives names [first, first + count)
    spacer,         // beside a skipped line
    unpaired_item,  // the item `first`, which gets no name
};

struct PairingRow {
    RowKind kind = RowKind::spacer;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

struct PairingOptions {
    engine::TargetKind target = engine::TargetKind::file;
    bool copy_from_single = false;
    PairChecks::DestinationTaken destination_taken;
};

struct Pairing {
    CopyMode mode = CopyMode::list;
    // One record per new name, in the pass's order. Names [0, paired) have their source and went through
    // the pass's checks before the copy; the rest have no item to be copied (more names than items).
    std::vector<PairRecord> names;
    std::size_t paired = 0;
    std::vector<EditorLine> lines;  // one per editor line
    // The rows of the list from the top: one beside each editor line up to the last that gives a name, then
    // one for each item that gets no name, beside the trailing blank lines and below the editor's end.
    std::vector<PairingRow> rows;
};

// The position in the listing of the item a row stands for: the item of its first name, or the item it
// leaves without one; none for a spacer or a row of names without items.
std::optional<std::size_t> item_of_row(const Pairing& pairing, std::size_t row);

// The pairing of `items` (the listing, in list order) with the names of the editor text `raw_text`.
// Flattened, its names are parse_new_names of the same text.
Pairing pair_editor_text(std::string_view raw_text, const std::vector<std::string>& items,
                         const PairingOptions& options);

}  // namespace name_list
