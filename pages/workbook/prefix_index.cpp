/*
 * Looks up names by whole text, by prefix and by base while honouring the order they were given
 * in. The constructor builds everything once: a sorted list of indexes, a table of range minima
 * over it, and a map from base to first index. Since an index is a position in the given order,
 * the smallest index in a sorted run is the first matching name.
 */
#include "pages/workbook/prefix_index.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "engine/names/name_rules.h"

namespace workbook {

PrefixIndex::PrefixIndex(std::vector<std::string> names_in_order) : names_(std::move(names_in_order)) {
    by_name_.resize(names_.size());
    std::iota(by_name_.begin(), by_name_.end(), std::uint32_t{0});
    std::sort(by_name_.begin(), by_name_.end(),
              [this](std::uint32_t a, std::uint32_t b) { return names_[a] < names_[b]; });

    first_by_base_.reserve(names_.size());
    for (std::uint32_t i = 0; i < names_.size(); ++i) {
        const std::string_view name = names_[i];
        const std::size_t base_length = name.size() - engine::split_extension(name).second.size();
        // try_emplace keeps the entry already there, so the earliest name wins a shared base. The
        // key is cut from names_ itself and must not outlive it.
        first_by_base_.try_emplace(name.substr(0, base_length), i);
    }

    if (by_name_.empty()) return;
    minima_.push_back(by_name_);
    // Each level joins two halves of the one before. For "b.txt", "a.txt", "b.png", by_name_ is 1,
    // 2, 0 and the level of width 2 holds 1, 0.
    for (std::size_t width = 2; width <= by_name_.size(); width *= 2) {
        const auto& previous = minima_.back();
        std::vector<std::uint32_t> level(by_name_.size() - width + 1);
        for (std::size_t i = 0; i < level.size(); ++i) {
            level[i] = std::min(previous[i], previous[i + width / 2]);
        }
        minima_.push_back(std::move(level));
    }
}

std::uint32_t PrefixIndex::first_position_in(std::size_t begin, std::size_t end) const {
    // Needs begin < end. Two blocks of the largest fitting power of two cover the range; they may
    // overlap, which does not alter a minimum. A range of 3 uses width 2, starting at begin and at
    // begin + 1.
    const std::size_t level = std::bit_width(end - begin) - 1;
    const std::size_t width = std::size_t{1} << level;
    return std::min(minima_[level][begin], minima_[level][end - width]);
}

bool PrefixIndex::contains(std::string_view name) const {
    const auto found = std::lower_bound(by_name_.begin(), by_name_.end(), name,
                                        [this](std::uint32_t i, std::string_view n) { return names_[i] < n; });
    return found != by_name_.end() && names_[*found] == name;
}

std::optional<std::string> PrefixIndex::first_with_prefix(std::string_view prefix) const {
    // Every name that begins with the prefix sorts at or after it, and before any later name that does not.
    const auto begin = std::lower_bound(by_name_.begin(), by_name_.end(), prefix,
                                        [this](std::uint32_t i, std::string_view p) { return names_[i] < p; });
    const auto end = std::partition_point(begin, by_name_.end(),
                                          [this, prefix](std::uint32_t i) { return names_[i].starts_with(prefix); });
    // Leaves before the minima are asked, which also covers an index without names. An empty
    // prefix matches every name and so returns the first one given.
    if (begin == end) return std::nullopt;
    const auto first = first_position_in(static_cast<std::size_t>(begin - by_name_.begin()),
                                         static_cast<std::size_t>(end - by_name_.begin()));
    return names_[first];
}

std::optional<std::string> PrefixIndex::first_with_base(std::string_view base) const {
    const auto found = first_by_base_.find(base);
    if (found == first_by_base_.end()) return std::nullopt;
    return names_[found->second];
}

}  // namespace workbook
