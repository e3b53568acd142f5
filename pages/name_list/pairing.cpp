/*
 * Splits the editor's raw text into lines, collects their names into one flat list, pairs and
 * checks those that have an item, and lays out the rows. Lines and rows refer to names by their
 * index in that list. The order of steps matters: a blank line's role depends on the last line
 * that gives a name, and the rows depend on the roles and on the number of paired names.
 */
#include "pages/name_list/pairing.h"

#include <algorithm>

#include "engine/text/unicode_text.h"

namespace name_list {
namespace {

// U+2028 and U+2029 share their first two UTF-8 bytes.
constexpr std::string_view separator_lead = "\xE2\x80";
constexpr char line_separator_last = '\xA8';
constexpr char paragraph_separator_last = '\xA9';

}  // namespace

std::vector<std::string_view> editor_lines(std::string_view raw_text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = raw_text.find(separator_lead); at != std::string_view::npos;
         at = raw_text.find(separator_lead, at + 1)) {
        // A lead this close to the end has no third byte to read.
        if (at + 2 >= raw_text.size()) break;
        const char last = raw_text[at + 2];
        // Other characters share the lead, such as the en dash (E2 80 93); they stay in the line
        // and the search goes on.
        if (last != line_separator_last && last != paragraph_separator_last) continue;
        lines.push_back(raw_text.substr(start, at - start));
        start = at + 3;
        // With the loop's own + 1, the search resumes at the new start.
        at += 2;
    }
    // Pushed even when empty, so there is always at least one line, and a text ending in a
    // separator has an empty last one.
    lines.push_back(raw_text.substr(start));
    return lines;
}

std::optional<std::size_t> item_of_row(const Pairing& pairing, std::size_t row) {
    const PairingRow& r = pairing.rows[row];
    if (r.kind == RowKind::unpaired_item) return r.first;
    // The first name decides: with 3 paired, a row giving names 2 and 3 stands for item 2.
    if (r.kind == RowKind::spacer || r.first >= pairing.paired) return std::nullopt;
    return pairing.mode == CopyMode::single_source ? 0 : r.first;
}

Pairing pair_editor_text(std::string_view raw_text, const std::vector<std::string>& items,
                         const PairingOptions& options) {
    Pairing pairing;
    pairing.mode = options.copy_from_single ? CopyMode::single_source : CopyMode::list;
    const std::vector<std::string_view> lines = editor_lines(raw_text);
    pairing.lines.resize(lines.size());
    std::size_t last_named = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EditorLine& line = pairing.lines[i];
        line.first_name = static_cast<std::uint32_t>(pairing.names.size());
        for (const std::string& piece : engine::text::split_lines(lines[i])) {
            std::string name = engine::text::trim(piece);
            if (!name.empty()) pairing.names.push_back(PairRecord{.typed_name = std::move(name)});
        }
        line.name_count = static_cast<std::uint32_t>(pairing.names.size() - line.first_name);
        if (line.name_count > 0) last_named = i;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EditorLine& line = pairing.lines[i];
        if (line.name_count > 0) {
            line.role = LineRole::names;
        } else {
            // For the lines "a", "", "b", "" the second is skipped and the fourth is a trailing
            // blank; when no line gives a name, last_named stays at the line count and all are
            // trailing.
            line.role = last_named < lines.size() && i < last_named ? LineRole::skipped : LineRole::trailing_blank;
        }
    }

    const std::size_t name_count = pairing.names.size();
    const bool single = pairing.mode == CopyMode::single_source;
    // A single source serves every name, but without an item nothing pairs; in list mode 5 names
    // and 3 items make 3 pairs.
    pairing.paired = single ? (items.empty() ? 0 : name_count) : std::min(name_count, items.size());
    // Made anew for each pairing, so names of an earlier one do not count as repeats.
    PairChecks checks(options.destination_taken);
    for (std::size_t i = 0; i < pairing.paired; ++i) {
        PairRecord& record = pairing.names[i];
        record.source_name = items[single ? 0 : i];
        record.final_name = final_name_for(record.typed_name, record.source_name, options.target);
        checks.check(record);
    }

    // Trailing blanks get no row, which lets the unpaired items below move up beside them.
    for (const EditorLine& line : pairing.lines) {
        if (line.role == LineRole::names) {
            pairing.rows.push_back({RowKind::names, line.first_name, line.name_count});
        } else if (line.role == LineRole::skipped) {
            pairing.rows.push_back({RowKind::spacer, 0, 0});
        }
    }
    // One name is enough to use the single source, so the leftovers then start at item 1.
    const std::size_t first_unpaired = single ? (name_count == 0 ? 0 : 1) : pairing.paired;
    for (std::size_t item = first_unpaired; item < items.size(); ++item) {
        pairing.rows.push_back({RowKind::unpaired_item, static_cast<std::uint32_t>(item), 1});
    }
    return pairing;
}

}  // namespace name_list
