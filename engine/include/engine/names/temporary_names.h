#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The names a run gives its items while they move: this prefix, then 32 lower-case hex digits of a random
// identifier, then (part of) a file's extension.
inline constexpr std::string_view temp_prefix = ".__tmp_renamer__";
inline constexpr std::size_t temp_hex_digits = 32;

// Whether a name is one a run gives its items while they move: the prefix and 32 lower-case hex digits,
// then anything. A name that merely begins with the prefix is someone's own.
bool is_temporary_name(std::string_view name);

}  // namespace engine
