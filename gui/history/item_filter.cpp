#include "gui/history/item_filter.h"

#include <algorithm>
#include <numeric>

#include "engine/text/unicode_text.h"

namespace history {
namespace {

// Keeps a name's pieces apart, so that no match spans two of them: the key encoding never writes it.
constexpr char separator = '\0';

}  // namespace

ItemFilter::ItemFilter(const ItemTable& table) : rows_(table.size()) {
    ends_.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        keys_ += engine::text::lower_key(table.old_name(i));
        keys_ += separator;
        keys_ += engine::text::lower_key(table.new_name(i));
        keys_ += separator;
        keys_ += engine::text::lower_key(table.reason(i));
        ends_.push_back(keys_.size());
    }
}

std::vector<std::uint32_t> ItemFilter::matching(std::string_view typed) const {
    std::vector<std::uint32_t> rows;
    const std::string needle = engine::text::lower_key(typed);
    if (needle.empty()) {
        rows.resize(rows_);
        std::iota(rows.begin(), rows.end(), 0u);
        return rows;
    }
    // One search over all keys, which finds the next match and skips to the row that holds it, rather than a
    // search per row.
    const std::string_view keys = keys_;
    std::size_t at = 0;
    std::size_t row = 0;
    while ((at = keys.find(needle, at)) != std::string_view::npos) {
        row = static_cast<std::size_t>(std::upper_bound(ends_.begin() + row, ends_.end(), at) - ends_.begin());
        if (row >= rows_) break;
        // A match that ends past its row runs over into the next: not a match.
        if (at + needle.size() <= ends_[row]) {
            rows.push_back(static_cast<std::uint32_t>(row));
            at = ends_[row];
            ++row;
        } else {
            ++at;
        }
    }
    return rows;
}

}  // namespace history
