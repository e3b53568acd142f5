/*
 * Converts names between UTF-8 strings and paths, re-encoding on Windows and keeping the bytes
 * unchanged elsewhere.
 */
#include "engine/path_text.h"

namespace engine {

#if defined(_WIN32)

std::filesystem::path path_from_utf8(std::string_view text) {
    // Goes through char8_t because plain char would be read in the system code page.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string utf8_from_path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

#else

std::filesystem::path path_from_utf8(std::string_view text) { return std::filesystem::path(text); }

// Bytes that are not valid UTF-8 come back as they are.
std::string utf8_from_path(const std::filesystem::path& path) { return path.native(); }

#endif

}  // namespace engine
