#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace workbook {

// Answers "which is the first of these names, in their given order, that begins with this text?" and "is
// this text one of the names?" in logarithmic time, and "... whose base by the extension split is this
// text?" in constant time, so that resolving many rules against a large folder stays far from quadratic.
// Names compare byte by byte, which for UTF-8 is character by character with case counting.
class PrefixIndex {
public:
    explicit PrefixIndex(std::vector<std::string> names_in_order);
    // The bases look into the names, which a copy would not carry along.
    PrefixIndex(const PrefixIndex&) = delete;
    PrefixIndex& operator=(const PrefixIndex&) = delete;

    bool contains(std::string_view name) const;
    std::optional<std::string> first_with_prefix(std::string_view prefix) const;
    std::optional<std::string> first_with_base(std::string_view base) const;

private:
    std::uint32_t first_position_in(std::size_t begin, std::size_t end) const;

    std::vector<std::string> names_;
    // Indexes into names_, sorted by name, so every prefix owns one contiguous run of it.
    std::vector<std::uint32_t> by_name_;
    // minima_[k][i]: the smallest index among by_name_[i .. i + 2^k), for constant-time range minima.
    std::vector<std::vector<std::uint32_t>> minima_;
    // Each base, as a view into its name, with the index of the first name that has it.
    std::unordered_map<std::string_view, std::uint32_t> first_by_base_;
};

}  // namespace workbook
