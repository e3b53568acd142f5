/*
 * Builds a Sheet from cells that arrive row by row. Each text goes into one common buffer and is
 * known by its number, and a row stores just the numbers for its first two columns. A row's state
 * gathers between begin_row and end_row, while the texts and shared keys last for the whole sheet.
 */
#include "spreadsheet/sheet_builder.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace workbook {

void SheetBuilder::reserve_rows(std::size_t count) { sheet_.rows.reserve(count); }

void SheetBuilder::begin_row() {
    first_ = Sheet::kEmpty;
    second_ = Sheet::kEmpty;
    row_has_value_ = false;
}

// Text past column B still counts: a lone value in column 4 makes column_count 5 and keeps the
// row, with both its texts empty.
bool SheetBuilder::note_value(std::size_t column, std::string_view text) {
    if (text.empty()) return false;
    row_has_value_ = true;
    sheet_.column_count = std::max(sheet_.column_count, column + 1);
    return column < 2;
}

void SheetBuilder::add_cell(std::size_t column, std::string_view text) {
    if (note_value(column, text)) place(column, keep(text));
}

void SheetBuilder::add_shared_cell(std::size_t column, std::uint64_t key, std::string_view text) {
    if (!note_value(column, text)) return;
    // A known key reuses its number without comparing texts, so a key must stand for one text
    // throughout the sheet.
    const auto [found, added] = shared_ids_.try_emplace(key, Sheet::kEmpty);
    if (added) found->second = keep(text);
    place(column, found->second);
}

Sheet::TextId SheetBuilder::keep(std::string_view text) {
    // Offsets are 32-bit to keep rows small; the readers' part limits keep every sheet far below this.
    if (sheet_.texts.size() + text.size() > std::numeric_limits<std::uint32_t>::max() ||
        sheet_.text_ends.size() > std::numeric_limits<Sheet::TextId>::max()) {
        throw ReadError("工作表中的文字过多，无法读取");
    }
    sheet_.texts.append(text);
    sheet_.text_ends.push_back(static_cast<std::uint32_t>(sheet_.texts.size()));
    return static_cast<Sheet::TextId>(sheet_.text_ends.size() - 1);
}

void SheetBuilder::place(std::size_t column, Sheet::TextId id) { (column == 0 ? first_ : second_) = id; }

void SheetBuilder::end_row() {
    if (row_has_value_) sheet_.rows.push_back({first_, second_});
    begin_row();
}

// Moves the sheet out, so this must be the last call.
Sheet SheetBuilder::finish() { return std::move(sheet_); }

}  // namespace workbook
