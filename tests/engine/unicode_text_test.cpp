#include <gtest/gtest.h>

#include "engine/unicode_text.h"

using namespace engine::text;

TEST(UnicodeText, TrimRemovesEveryKindOfWhiteSpace) {
    struct Case { const char* name; std::string input; std::string expected; };
    const Case cases[] = {
        {"ascii blanks", " \t a b \r\n", "a b"},
        {"ideographic space", "\u3000名称\u3000", "名称"},
        {"no-break space and next line", "\u00a0x\u0085", "x"},
        {"information separators", "\x1c\x1dx\x1e\x1f", "x"},
        {"blank only", " \u3000\t", ""},
        {"zero width space is not white space", "\u200bx", "\u200bx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trim(c.input), c.expected);
    }
}

TEST(UnicodeText, LowerCaseIsLocaleIndependentAndFull) {
    EXPECT_EQ(to_lower(std::string("ABC.TXT")), "abc.txt");
    EXPECT_EQ(to_lower(std::string("\u0130")), "i\u0307");
    EXPECT_EQ(to_lower(std::string("ΟΔΟΣ")), "οδος");
    EXPECT_EQ(to_lower(std::string("ＡＢＣ")), "ａｂｃ");
}

TEST(UnicodeText, UndecodableBytesRoundTrip) {
    const std::string raw = "a\xff\xfe b\xc3(\xe4\xb8";
    EXPECT_EQ(encode(decode(raw)), raw);
    EXPECT_EQ(to_lower(std::string("A\xff")), "a\xff");
    EXPECT_NE(key_encode(decode("\xc3\xa9")), key_encode(decode("\xc3")));
}

TEST(UnicodeText, DigitsOfAllScripts) {
    EXPECT_TRUE(is_decimal_digit(U'７'));
    EXPECT_EQ(digit_value(U'７'), 7);
    EXPECT_TRUE(is_decimal_digit(U'\u0663'));
    EXPECT_EQ(digit_value(U'\u0663'), 3);
    EXPECT_FALSE(is_decimal_digit(U'²'));
    EXPECT_FALSE(is_decimal_digit(U'①'));
    EXPECT_FALSE(is_decimal_digit(U'Ⅳ'));
}

TEST(UnicodeText, CaseInsensitiveSearchComparesSimpleFolds) {
    const std::u32string hay = U"Report COPY copy";
    EXPECT_EQ(find_ignoring_case(hay, U"copy"), 7u);
    EXPECT_EQ(find_ignoring_case(hay, U"copy", 8), 12u);
    EXPECT_EQ(find_ignoring_case(hay, U""), std::u32string::npos);
    EXPECT_EQ(find_ignoring_case(U"STRASSE", U"ß"), std::u32string::npos);
}

TEST(UnicodeText, SplitLinesAtEveryBoundary) {
    const std::vector<std::string> expected = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", ""};
    EXPECT_EQ(split_lines("a\nb\rc\r\nd\ve\ff\x1cg\x1dh\x1ei\u0085j\u2028k\u2029\n"), expected);
    EXPECT_EQ(split_lines("x\x1fy"), std::vector<std::string>{"x\x1fy"});
    EXPECT_TRUE(split_lines("").empty());
}
