#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Answers "which is the first of these names, in their given order, that begins with this text?" in
// logarithmic time, so that resolving many rules against a large folder stays far from quadratic.
// Names compare byte by byte, which for UTF-8 is character by character with case counting.
class PrefixIndex {
public:
    explicit PrefixIndex(std::vector<std::string> names_in_order);

    std::optional<std::string> first_with_prefix(std::string_view prefix) const;

private:
    std::uint32_t first_position_in(std::size_t begin, std::size_t end) const;

    std::vector<std::string> names_;
    // Indexes into names_, sorted by name, so every prefix owns one contiguous run of it.
    std::vector<std::uint32_t> by_name_;
    // minima_[k][i]: the smallest index among by_name_[i .. i + 2^k), for constant-time range minima.
    std::vector<std::vector<std::uint32_t>> minima_;
};
