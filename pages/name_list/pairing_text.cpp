/*
 * Words the rows and gutter marks of a pairing and decides which of them show a failure. Lines and
 * rows both go through names_fail, so a line and the row beside it agree. Row and line positions
 * are not checked, so callers must pass ones that lie within the pairing.
 */
#include "pages/name_list/pairing_text.h"

#include "engine/rename/outcome_text.h"
#include "engine/text/phrase.h"
#include "pages/name_list/pair_wording.h"

namespace name_list {
namespace {

constexpr std::string_view arrow = "  →  ";

std::string name_text(const Pairing& pairing, std::size_t name, const NameListWords& words) {
    const PairRecord& record = pairing.names[name];
    std::string text;
    // Names from paired on have no source and never got a final name, so the typed one is shown.
    if (name >= pairing.paired) {
        text.append(words.no_item).append(arrow).append(engine::shown_name(record.typed_name));
        return text;
    }
    text.append(engine::shown_name(record.source_name)).append(arrow).append(engine::shown_name(record.final_name));
    if (record.reason != PairReason::none)
        text += engine::text::fill_in(words.will_fail, {reason_text(record, pairing.mode, words)});
    return text;
}

bool names_fail(const Pairing& pairing, std::uint32_t first, std::uint32_t count) {
    for (std::uint32_t name = first; name < first + count; ++name) {
        // The position is tested as well as the reason, because an unpaired name was never checked
        // and its reason is still none. An empty range does not fail, which covers spacers and
        // blank lines.
        if (name >= pairing.paired || pairing.names[name].reason != PairReason::none) return true;
    }
    return false;
}

}  // namespace

std::string row_text(const Pairing& pairing, const std::vector<std::string>& items, std::size_t row,
                     const NameListWords& words) {
    const PairingRow& r = pairing.rows[row];
    std::string text;
    switch (r.kind) {
        case RowKind::spacer: return text;
        case RowKind::unpaired_item:
            text.append(engine::shown_name(items[r.first])).append("  ").append(words.unpaired);
            return text;
        case RowKind::names: break;
    }
    for (std::uint32_t name = r.first; name < r.first + r.count; ++name) {
        // Goes before every name but the first, so a row with one name has no separator.
        if (name > r.first) text += words.names_separator;
        text += name_text(pairing, name, words);
    }
    return text;
}

std::string line_mark(const Pairing& pairing, std::size_t line, const NameListWords& words) {
    const EditorLine& l = pairing.lines[line];
    switch (l.role) {
        case LineRole::trailing_blank: return {};
        case LineRole::skipped: return words.skipped;
        case LineRole::names: break;
    }
    // Names are counted from 0 inside and from 1 on screen: first_name 6 with two names gives 7
    // and 6 + 2 = 8, shown as "7–8".
    std::string mark = std::to_string(l.first_name + 1);
    if (l.name_count > 1) mark += "–" + std::to_string(l.first_name + l.name_count);
    return mark;
}

bool line_fails(const Pairing& pairing, std::size_t line) {
    const EditorLine& l = pairing.lines[line];
    return names_fail(pairing, l.first_name, l.name_count);
}

RowTone row_tone(const Pairing& pairing, std::size_t row) {
    const PairingRow& r = pairing.rows[row];
    // Tested first because such a row's `first` is a position among the items, which names_fail
    // would take for a name's.
    if (r.kind == RowKind::unpaired_item) return RowTone::unpaired;
    return names_fail(pairing, r.first, r.count) ? RowTone::failing : RowTone::plain;
}

}  // namespace name_list
