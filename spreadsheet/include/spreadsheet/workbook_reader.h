#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "spreadsheet/read_failure.h"

// Reads the rename rules of a spreadsheet workbook (.xlsx or legacy .xls, told apart by content) or of a
// text file in their place (.csv, .tsv, .txt).
namespace spreadsheet {

// A sheet's texts are held once each: a workbook whose cells all show one long shared string must not
// grow by cells x length. Rows refer to texts by number.
struct Sheet {
    using TextId = std::uint32_t;
    // Text 0 is the empty text, which stands for an empty cell.
    static constexpr TextId kEmpty = 0;

    std::size_t column_count = 0;
    // The texts back to back: text i spans [text_ends[i - 1], text_ends[i]), text 0 ends at 0.
    std::string texts;
    std::vector<std::uint32_t> text_ends{0};
    // Columns A and B of each row that holds a value.
    std::vector<std::array<TextId, 2>> rows;

    std::string_view text(TextId id) const {
        const std::uint32_t begin = id == 0 ? 0 : text_ends[id - 1];
        return std::string_view(texts).substr(begin, text_ends[id] - begin);
    }
    std::pair<std::string_view, std::string_view> row(std::size_t index) const {
        return {text(rows[index][0]), text(rows[index][1])};
    }
};

// A workbook the reader refused: failure() says why as a record, which the window words; what() is that
// record in the default words, the reason shown after "加载Excel失败：".
class ReadError : public std::runtime_error {
public:
    explicit ReadError(ReadFailure failure);
    explicit ReadError(ReadFault fault, std::vector<std::string> values = {}, ReadFault detail = ReadFault::none);

    const ReadFailure& failure() const { return failure_; }

private:
    ReadFailure failure_;
};

// Throws ReadError for a file it cannot read, and std::bad_alloc when memory runs out.
Sheet read_first_sheet(const std::filesystem::path& path);

}  // namespace spreadsheet
