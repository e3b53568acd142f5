#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "spreadsheet/workbook_reader.h"

namespace workbook {

// Collects cells row by row into a Sheet: keeps columns A and B, drops rows without a value and
// tracks the last column that holds a value anywhere. Empty text is no value.
class SheetBuilder {
public:
    void reserve_rows(std::size_t count);
    void begin_row();
    void add_cell(std::size_t column, std::string_view text);
    void end_row();
    Sheet finish();

private:
    Sheet sheet_;
    std::string first_;
    std::string second_;
    bool row_has_value_ = false;
};

}  // namespace workbook
