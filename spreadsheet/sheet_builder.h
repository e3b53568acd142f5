#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "spreadsheet/workbook_reader.h"

namespace workbook {

// Collects cells row by row into a Sheet: keeps columns A and B, drops rows without a value and
// tracks the last column that holds a value anywhere. Empty text is no value.
class SheetBuilder {
public:
    void reserve_rows(std::size_t count);
    void begin_row();
    // A text of this cell alone.
    void add_cell(std::size_t column, std::string_view text);
    // A text that other cells may show too, known by `key` (a shared-string number, say): it is kept once.
    void add_shared_cell(std::size_t column, std::uint64_t key, std::string_view text);
    void end_row();
    Sheet finish();

private:
    bool note_value(std::size_t column, std::string_view text);
    Sheet::TextId keep(std::string_view text);
    void place(std::size_t column, Sheet::TextId id);

    Sheet sheet_;
    std::unordered_map<std::uint64_t, Sheet::TextId> shared_ids_;
    Sheet::TextId first_ = Sheet::kEmpty;
    Sheet::TextId second_ = Sheet::kEmpty;
    bool row_has_value_ = false;
};

}  // namespace workbook
