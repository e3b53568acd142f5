/*
 * Checks three functions on names with tables of inputs and exact results: whether a name may be
 * used, where its extension begins, and which spellings count as the same name. They work on
 * strings alone, without touching a folder. Each table also holds inputs that must be left alone,
 * such as undecodable bytes, so widening a rule by accident fails as surely as breaking it.
 */
#include "engine/names/name_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace engine;

// The first check that fails decides the message: blank, then one or two dots, then illegal
// characters. The first two ignore surrounding blanks, so " . " is refused as a dot.
TEST(IsValidName, ChecksInOrderWithTheirMessages) {
    struct Case {
        const char* name;
        std::optional<std::string> input;
        bool valid;
        std::string message;
    };
    // Offenders are listed once each and sorted: a?<?b reports < before ?, since 0x3C is below
    // 0x3F. The control-character input is split into two literals because the b would otherwise
    // be read as another hex digit.
    const Case cases[] = {
        {"absent", std::nullopt, false, "名称不能为空"},
        {"empty", "", false, "名称不能为空"},
        {"blanks of several kinds", "  \u3000\t\n", false, "名称不能为空"},
        {"a dot", ".", false, "名称不能为 . 或 .."},
        {"a dot with blanks around it", " . ", false, "名称不能为 . 或 .."},
        {"two dots", "..", false, "名称不能为 . 或 .."},
        {"two dots with an ideographic space", "\u3000..", false, "名称不能为 . 或 .."},
        {"three dots", "...", true, ""},
        {"a device name", "CON", true, ""},
        {"a leading dot", ".bashrc", true, ""},
        {"a trailing dot", "name.", true, ""},
        {"colon and backslash", "a:b\\c", false, "名称包含非法字符：:\\"},
        {"each offender once, in code-point order", "a?<?b", false, "名称包含非法字符：<?"},
        {"all nine", "|\\?></:*\"", false, "名称包含非法字符：\"*/:<>?\\|"},
        {"a slash", "sub/name", false, "名称包含非法字符：/"},
        {"blank check before the dot check", " ", false, "名称不能为空"},
        {"dot check before the character check", "..", false, "名称不能为 . 或 .."},
        {"illegal characters inside blanks", " a*b ", false, "名称包含非法字符：*"},
        {"full-width look-alikes are allowed", "a：b＊c？", true, ""},
        {"control characters are not tested",
         "a\x01"
         "b",
         true, ""},
        {"undecodable bytes are not tested", "a\xff", true, ""},
        {"a very long name is not tested", std::string(1000, 'x'), true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Verdict v = c.input ? is_valid_name(std::string_view(*c.input)) : is_valid_name(std::nullopt);
        EXPECT_EQ(v.valid, c.valid);
        EXPECT_EQ(v.message, c.message);
    }
}

// Only the part after the last slash or backslash counts. In ..a.b the last dot follows an a,
// which gives ..a and .b; in ...a only dots come before the last dot, so there is no extension.
TEST(SplitExtension, CutsAtTheLastDotThatFollowsANonDot) {
    struct Case {
        std::string input;
        std::string base;
        std::string ext;
    };
    const Case cases[] = {
        {"a.txt", "a", ".txt"},
        {"a", "a", ""},
        {".bashrc", ".bashrc", ""},
        {"a.b.c", "a.b", ".c"},
        {"a.", "a", "."},
        {"..a.b", "..a", ".b"},
        {"...", "...", ""},
        {"...a", "...a", ""},
        {"a b.tar.gz", "a b.tar", ".gz"},
        {"", "", ""},
        {"报告.docx", "报告", ".docx"},
        {"report.final", "report", ".final"},
        {"dir.d/file", "dir.d/file", ""},
        {"dir.d\\file", "dir.d\\file", ""},
        {"c:\\x.y\\.z", "c:\\x.y\\.z", ""},
        {"d/IMG.JPG", "d/IMG", ".JPG"},
        {"d/..a.b", "d/..a", ".b"},
        {"d/...", "d/...", ""},
        {"d.x/", "d.x/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const auto [base, ext] = split_extension(c.input);
        EXPECT_EQ(base, c.base);
        EXPECT_EQ(ext, c.ext);
        // The two parts joined must give the input back, so no character is lost or doubled at the
        // cut.
        EXPECT_EQ(base + ext, c.input);
    }
}

TEST(NameKey, SameNameExactlyWhenKeysAreEqual) {
    struct Case {
        const char* name;
        std::string a;
        std::string b;
        bool same;
    };
    const Case cases[] = {
        {"letter case", "Photo.JPG", "photo.jpg", true},
        {"slash and backslash", "a/b", "A\\B", true},
        {"greek with final sigma", "ΟΔΟΣ", "οδος", true},
        {"a sigma before an extension is not final", "ΟΔΟΣ.txt", "οδος.txt", false},
        {"full-width letters", "ＡＢＣ", "ａｂｃ", true},
        {"capital I with dot above", "\u0130", "i\u0307", true},
        {"different names", "a.txt", "b.txt", false},
        {"trailing blank is kept", "a.txt ", "a.txt", false},
        {"full-width and ascii differ", "Ａ", "a", false},
        {"undecodable bytes differ", "a\xff", "a\xfe", false},
        {"an undecodable byte and a character", "\xc3", "\u00c3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only equality of the keys is checked, never their text, so their internal form can
        // change as long as the same names still match.
        EXPECT_EQ(name_key(c.a) == name_key(c.b), c.same);
    }
}
