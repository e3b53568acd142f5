#include "engine/text/path_text.h"

#if defined(_WIN32)
#include "text/wtf8.h"
#endif

namespace engine {

#if defined(_WIN32)

// WTF-8 both ways, so a name holding a lone surrogate keeps its units. A text that is not even WTF-8 (no
// listing produces one) still becomes a path, with U+FFFD where its bad bytes were.
std::filesystem::path path_from_utf8(std::string_view text) {
    if (const std::optional<std::u16string> units = wtf8::to_utf16(text)) {
        return std::filesystem::path(std::wstring(units->begin(), units->end()));
    }
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string utf8_from_path(const std::filesystem::path& path) {
    const std::wstring& native = path.native();
    return wtf8::from_utf16(std::u16string(native.begin(), native.end()));
}

#else

std::filesystem::path path_from_utf8(std::string_view text) { return std::filesystem::path(text); }

std::string utf8_from_path(const std::filesystem::path& path) { return path.native(); }

#endif

bool is_absolute_path(const std::filesystem::path& path) {
#if defined(_WIN32)
    if (path.native().starts_with(LR"(\\?\)")) return true;
#endif
    return path.is_absolute();
}

}  // namespace engine
