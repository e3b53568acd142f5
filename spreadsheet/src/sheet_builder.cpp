/*
 * Builds a Sheet whose rows hold ids into one shared pool of texts. Each add method passes through
 * note_value, which widens the column count and tells whether the cell is in one of the two kept
 * columns; only then is its text stored and its id placed in the current row. end_row commits that
 * row and resets it for the next, and finish moves the sheet out, so it comes last.
 */
#include "sheet_builder.h"

#include <algorithm>
#include <utility>

#include "text_limits.h"

namespace spreadsheet {

SheetBuilder::SheetBuilder(std::string texts, std::vector<std::uint32_t> ends) {
    sheet_.texts = std::move(texts);
    sheet_.text_ends = std::move(ends);
    initial_texts_ = sheet_.text_ends.size();
}

void SheetBuilder::reserve_rows(std::size_t count) { sheet_.rows.reserve(count); }

void SheetBuilder::begin_row() {
    first_ = Sheet::kEmpty;
    second_ = Sheet::kEmpty;
    row_has_value_ = false;
}

bool SheetBuilder::note_value(std::size_t column, std::string_view text) {
    if (text.empty()) return false;
    row_has_value_ = true;
    // A value in column 4 raises the count to 5, though its text is not kept.
    sheet_.column_count = std::max(sheet_.column_count, column + 1);
    return column < 2;
}

void SheetBuilder::add_cell(std::size_t column, std::string_view text) {
    if (note_value(column, text)) place(column, keep(text));
}

void SheetBuilder::add_shared_cell(std::size_t column, std::uint64_t key, std::string_view text) {
    if (!note_value(column, text)) return;
    const auto [found, added] = shared_ids_.try_emplace(key, Sheet::kEmpty);
    if (added) found->second = keep(text);
    place(column, found->second);
}

bool SheetBuilder::add_initial_text_cell(std::size_t column, std::uint64_t id) {
    // Texts appended later have ids from initial_texts_ on, and are refused here.
    if (id >= initial_texts_) return false;
    const auto text_id = static_cast<Sheet::TextId>(id);
    if (note_value(column, sheet_.text(text_id))) place(column, text_id);
    return true;
}

Sheet::TextId SheetBuilder::keep(std::string_view text) { return append_text(sheet_.texts, sheet_.text_ends, text); }

void SheetBuilder::place(std::size_t column, Sheet::TextId id) { (column == 0 ? first_ : second_) = id; }

void SheetBuilder::end_row() {
    if (row_has_value_) sheet_.rows.push_back({first_, second_});
    begin_row();
}

Sheet SheetBuilder::finish() { return std::move(sheet_); }

}  // namespace spreadsheet
