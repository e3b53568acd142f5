/*
 * Decides whether Windows can hold a name, and whether the platform of this build can.
 * platform_can_hold applies the Windows rules only in a Windows build and accepts every name
 * elsewhere.
 */
#include "engine/names/windows_names.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Windows reads the device out of the part before the first dot, blanks before that dot ignored, so
// "nul.tar.gz" and "CON .txt" name devices too.
bool is_device_name(std::string_view name) {
    // Without a dot, find gives npos and substr takes the whole name, so plain "nul" is caught
    // too.
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    static constexpr std::array<std::string_view, 4> plain = {"CON", "PRN", "AUX", "NUL"};
    if (std::any_of(plain.begin(), plain.end(),
                    [&](std::string_view d) { return equals_ignoring_ascii_case(stem, d); })) {
        return true;
    }
    // "com1.txt" counts as a device, but "COM0" and "COM10" do not.
    return stem.size() == 4 &&
           (equals_ignoring_ascii_case(stem.substr(0, 3), "COM") ||
            equals_ignoring_ascii_case(stem.substr(0, 3), "LPT")) &&
           stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

// Characters such as ':' are left to is_valid_name, which check_pass asks first.
bool windows_can_hold(std::string_view name) {
    if (name.empty()) return false;
    // Win32 path handling strips a trailing dot or blank, so the entry would land under another
    // name.
    if (name.back() == '.' || name.back() == ' ') return false;
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return false;
    return !is_device_name(name);
}

bool platform_can_hold(std::string_view name) {
#if defined(_WIN32)
    return windows_can_hold(name);
#else
    (void)name;
    return true;
#endif
}

}  // namespace engine
