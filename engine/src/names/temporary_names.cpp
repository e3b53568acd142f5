/*
 * Tells temporary names by their prefix and the lower-case hex digits after it; text beyond those
 * digits is not examined.
 */
#include "engine/names/temporary_names.h"

#include <algorithm>

namespace engine {

bool is_temporary_name(std::string_view name) {
    if (!name.starts_with(temp_prefix) || name.size() < temp_prefix.size() + temp_hex_digits) return false;
    const std::string_view hex = name.substr(temp_prefix.size(), temp_hex_digits);
    return std::all_of(hex.begin(), hex.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace engine
