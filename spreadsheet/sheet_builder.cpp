#include "spreadsheet/sheet_builder.h"

#include <algorithm>
#include <utility>

namespace workbook {

void SheetBuilder::reserve_rows(std::size_t count) { sheet_.rows.reserve(count); }

void SheetBuilder::begin_row() {
    first_.clear();
    second_.clear();
    row_has_value_ = false;
}

void SheetBuilder::add_cell(std::size_t column, std::string_view text) {
    if (text.empty()) return;
    row_has_value_ = true;
    sheet_.column_count = std::max(sheet_.column_count, column + 1);
    if (column == 0) first_.assign(text);
    if (column == 1) second_.assign(text);
}

void SheetBuilder::end_row() {
    if (row_has_value_) sheet_.rows.emplace_back(std::move(first_), std::move(second_));
    begin_row();
}

Sheet SheetBuilder::finish() { return std::move(sheet_); }

}  // namespace workbook
