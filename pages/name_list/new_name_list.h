#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace name_list {

// The new names typed or pasted one per line: split at every line boundary the engine knows, each line
// trimmed, blank lines dropped, order kept.
std::vector<std::string> parse_new_names(std::string_view text);

}  // namespace name_list
