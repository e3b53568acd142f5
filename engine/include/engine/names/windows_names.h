#pragma once

#include <string_view>

namespace engine {

// Whether Windows can give an entry this name: not a device name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1
// to LPT9, in any letter case, alone or before an extension), not ending in a dot or a space, and holding
// no character below U+0020. Such names pass the name check, since other systems hold them.
bool windows_can_hold(std::string_view name);

// windows_can_hold on Windows; true elsewhere, where the file systems take every such name.
bool platform_can_hold(std::string_view name);

// The reason given for a new name that platform_can_hold refuses.
inline constexpr std::string_view kWindowsCannotHoldText = "名称在 Windows 上不可用";

}  // namespace engine
