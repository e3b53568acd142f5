#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gui/history/item_table.h"

// Finds the items of a table whose old name, new name or reason holds a typed text, letter case ignored.
// Each item's texts are folded once, when the filter is made, so that every keystroke over 300,000 items
// is one pass of plain substring searches.
namespace history {

class ItemFilter {
public:
    explicit ItemFilter(const ItemTable& table);

    // The rows that hold `typed`, in table order; every row for an empty text.
    std::vector<std::uint32_t> matching(std::string_view typed) const;

private:
    std::size_t rows_ = 0;
    // The folded texts of every row back to back, each row's pieces separated by a byte no text holds.
    std::string keys_;
    std::vector<std::uint64_t> ends_;
};

}  // namespace history
