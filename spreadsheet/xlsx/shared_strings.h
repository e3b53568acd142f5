#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace workbook {

class ZipArchive;

// The workbook's shared string table: rich text runs joined, phonetic guides left out, escapes decoded.
// The texts sit back to back in one buffer, so a flood of empty items costs four bytes each.
class SharedStrings {
public:
    std::size_t size() const { return ends_.size(); }
    std::string_view operator[](std::size_t index) const {
        const std::uint32_t begin = index == 0 ? 0 : ends_[index - 1];
        return std::string_view(texts_).substr(begin, ends_[index] - begin);
    }

    void reserve(std::size_t count) { ends_.reserve(count); }
    void add(std::string_view text);

private:
    std::string texts_;
    std::vector<std::uint32_t> ends_;
};

SharedStrings read_shared_strings(const ZipArchive& archive, const std::string& part);

}  // namespace workbook
