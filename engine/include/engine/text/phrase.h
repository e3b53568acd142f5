#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine::text {

// `phrase` with each marker %1 to %9 replaced by the value of that number, in one pass: a value that holds
// "%1" itself (a file name may) is left as it is. The markers are Qt's, so that a phrase reads the same in a
// translation file; a marker without a value stays as written.
std::string fill_in(std::string_view phrase, std::span<const std::string_view> values);
std::string fill_in(std::string_view phrase, std::initializer_list<std::string_view> values);

}  // namespace engine::text
