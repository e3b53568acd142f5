#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The key is one byte string whose plain byte order is the natural order, so sorting compares flat memory
// (the encoding is described in natural_sort_key.cpp).
class NaturalSortKey {
public:
    friend bool operator==(const NaturalSortKey&, const NaturalSortKey&) = default;
    friend bool operator<(const NaturalSortKey& a, const NaturalSortKey& b) { return a.bytes_ < b.bytes_; }

private:
    friend NaturalSortKey natural_sort_key(std::string_view name);
    std::string bytes_;
};

NaturalSortKey natural_sort_key(std::string_view name);

// Appends the natural sort key of `name` to `out` as bytes whose plain byte order is the natural order.
// `scratch` is working space kept by the caller so that keying many names allocates little.
void append_natural_key(std::string& out, std::string_view name, std::u32string& scratch);

// Indices of `names` in natural order; names with equal keys keep their order.
std::vector<std::size_t> natural_order(const std::vector<std::string>& names);

}  // namespace engine
