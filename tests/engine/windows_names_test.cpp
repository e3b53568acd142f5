/*
 * Checks the rule for names Windows can hold as a pure text rule, with no file touched, so the
 * table gives the same answers on every system. A second test checks that the platform's own rule
 * refuses such names on Windows and lets them through elsewhere.
 */
#include "engine/names/windows_names.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

TEST(WindowsCanHold, RefusesDeviceNamesTrailingDotsAndSpacesAndControlCharacters) {
    struct Case {
        const char* name;
        std::string input;
        bool holds;
    };
    // The device rows turn on the part before the first dot, without trailing blanks and in any
    // letter case: "CON .txt" gives "CON" and is refused, while "a.CON" gives "a" and is held.
    // Some literals are split because a "b" right after "\x1f" would be read as another hex digit.
    const Case cases[] = {
        {"a plain name", "report.docx", true},
        {"Chinese", "报告 (1).txt", true},
        {"each device", "CON", false},
        {"device in lower case", "nul", false},
        {"device with an extension", "nul.txt", false},
        {"device before several extensions", "Aux.tar.gz", false},
        {"device with blanks before the dot", "CON .txt", false},
        {"printer", "prn.log", false},
        {"serial port", "COM1.log", false},
        {"serial port nine", "com9", false},
        {"parallel port", "LPT3", false},
        {"COM0 is no device", "COM0", true},
        {"COM10 is no device", "COM10.txt", true},
        {"a device name inside a longer name", "CONSOLE.txt", true},
        {"a device name after a dot", "a.CON", true},
        {"a device name as suffix", "my_nul", true},
        {"trailing dot", "name.", false},
        {"three dots", "...", false},
        {"trailing space", "name ", false},
        {"a dot inside", "a.b", true},
        {"leading dot", ".gitignore", true},
        {"leading space", " name", true},
        {"tab", "a\tb", false},
        {"line feed", "a\nb", false},
        {"U+001F",
         "a\x1f"
         "b",
         false},
        {"U+007F is allowed",
         "a\x7f"
         "b",
         true},
        {"ideographic space at the end is no space", "名称\u3000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(windows_can_hold(c.input), c.holds);
    }
}

TEST(PlatformCanHold, IsTheWindowsRuleOnlyOnWindows) {
    for (const std::string name : {"CON", "nul.txt", "name.", "a\x01"}) {
        SCOPED_TRACE(name);
#if defined(_WIN32)
        EXPECT_FALSE(platform_can_hold(name));
#else
        // The same four names must pass here, control character included.
        EXPECT_TRUE(platform_can_hold(name));
#endif
    }
}
