#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Reads the rename rules of a spreadsheet workbook (.xlsx or legacy .xls, told apart by content).
namespace workbook {

struct Sheet {
    std::size_t column_count = 0;
    // Columns A and B of each row that holds a value, as text.
    std::vector<std::pair<std::string, std::string>> rows;
};

// what() is a readable reason, shown to the user after "加载Excel失败：".
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Sheet read_first_sheet(const std::filesystem::path& path);

}  // namespace workbook
