#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace spreadsheet {

class ZipArchive;

// The workbook's shared string table: rich text runs joined, phonetic guides left out, escapes decoded.
// The strings lie back to back in one buffer, laid out as a Sheet lays out its texts (string i is text
// i + 1), so that the sheet takes the table over instead of copying a string for each cell; and a flood
// of empty items costs four bytes each.
struct SharedStrings {
    std::string texts;
    std::vector<std::uint32_t> ends{0};

    std::size_t size() const { return ends.size() - 1; }
    void add(std::string_view text);
};

SharedStrings read_shared_strings(const ZipArchive& archive, const std::string& part);

}  // namespace spreadsheet
