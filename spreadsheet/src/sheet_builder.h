#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "spreadsheet/workbook_reader.h"

namespace spreadsheet {

// Collects cells row by row into a Sheet: keeps columns A and B, drops rows without a value and
// tracks the last column that holds a value anywhere. Empty text is no value.
class SheetBuilder {
public:
    SheetBuilder() = default;
    // A builder whose sheet starts with these texts (a shared string table), text i spanning
    // [ends[i - 1], ends[i]) as in a Sheet, `ends` beginning with 0.
    SheetBuilder(std::string texts, std::vector<std::uint32_t> ends);

    void reserve_rows(std::size_t count);
    void begin_row();
    // A text of this cell alone.
    void add_cell(std::size_t column, std::string_view text);
    // A text that other cells may show too, known by `key` (a pointer into a string table, say): it is
    // kept once.
    void add_shared_cell(std::size_t column, std::uint64_t key, std::string_view text);
    // One of the texts the builder started with; false when there is no text `id`.
    bool add_initial_text_cell(std::size_t column, std::uint64_t id);
    void end_row();
    Sheet finish();

private:
    bool note_value(std::size_t column, std::string_view text);
    Sheet::TextId keep(std::string_view text);
    void place(std::size_t column, Sheet::TextId id);

    Sheet sheet_;
    std::size_t initial_texts_ = 1;
    std::unordered_map<std::uint64_t, Sheet::TextId> shared_ids_;
    Sheet::TextId first_ = Sheet::kEmpty;
    Sheet::TextId second_ = Sheet::kEmpty;
    bool row_has_value_ = false;
};

}  // namespace spreadsheet
