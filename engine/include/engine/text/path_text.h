#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Every text of the program is UTF-8, names read from disk included; a path is what the platform's file
// system takes. These two are the only crossing between them, so a name means the same entry everywhere:
// on Linux the bytes pass unchanged (a name that is not valid UTF-8 included), on Windows they are
// converted from and to UTF-16, where the plain std::string constructor would decode them in the ANSI
// code page.
namespace engine {

std::filesystem::path path_from_utf8(std::string_view text);
std::string utf8_from_path(const std::filesystem::path& path);

// Whether a path names the same place from any working folder. The Windows form `\\?\C:\...` does, though
// the library does not count it absolute.
bool is_absolute_path(const std::filesystem::path& path);

}  // namespace engine
