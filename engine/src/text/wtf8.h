#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows names are sequences of 16-bit units that need not be valid UTF-16: NTFS holds a lone surrogate
// as readily as any other unit. WTF-8 writes such a unit as the three bytes UTF-8 would give its code
// point, so every name the file system can hold has a text form and comes back as the same units.
namespace engine::wtf8 {

std::string from_utf16(std::u16string_view units);
// Nothing when `text` is neither UTF-8 nor WTF-8 (a stray byte, an overlong form): such a text names no
// entry, and guessing one would address a different entry.
std::optional<std::u16string> to_utf16(std::string_view text);

}  // namespace engine::wtf8
