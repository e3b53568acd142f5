/*
 * Holds the text functions to tables of fixed cases and, for lower-casing, to ICU itself. Text
 * passes between bytes and code points through decode and encode: a byte that is not valid UTF-8
 * becomes the code point 0xDC00 plus its value and turns back into the same byte. That round trip
 * lets the byte and code point forms of trim and to_lower share one expected value. The tests
 * share no state and need no order, and the table tests name the failing row through SCOPED_TRACE.
 */
#include "engine/text/unicode_text.h"

#include <gtest/gtest.h>
#include <unicode/ustring.h>

#include <string>
#include <vector>

using namespace engine::text;

namespace {

// ICU's own full lower-casing in the root locale, as the reference the module must agree with.
std::u32string icu_reference_lower(const std::u32string& s) {
    // One status goes through the three ICU calls. An ICU function does nothing when it is handed
    // a failure, so the single check at the end covers them all.
    UErrorCode status = U_ZERO_ERROR;
    // A code point takes at most two UTF-16 units; the extra one leaves room for a terminator.
    std::u16string utf16(s.size() * 2 + 1, u'\0');
    int32_t utf16_len = 0;
    u_strFromUTF32(utf16.data(), static_cast<int32_t>(utf16.size()), &utf16_len,
                   reinterpret_cast<const UChar32*>(s.data()), static_cast<int32_t>(s.size()), &status);
    // Lower-casing can lengthen text: U+0130 is one unit and becomes two, i and a combining dot.
    // The buffer is sized well above that.
    std::u16string lowered(static_cast<std::size_t>(utf16_len) * 3 + 8, u'\0');
    const int32_t lowered_len =
        u_strToLower(lowered.data(), static_cast<int32_t>(lowered.size()), utf16.data(), utf16_len, "", &status);
    std::u32string out(static_cast<std::size_t>(lowered_len) + 1, U'\0');
    int32_t out_len = 0;
    u_strToUTF32(reinterpret_cast<UChar32*>(out.data()), static_cast<int32_t>(out.size()), &out_len, lowered.data(),
                 lowered_len, &status);
    EXPECT_TRUE(U_SUCCESS(status));
    // Cuts off the spare room, whose zeros would otherwise make the comparison with to_lower fail.
    out.resize(static_cast<std::size_t>(out_len));
    return out;
}

}  // namespace

TEST(WhiteSpace, IsTheWhiteSpacePropertyPlusTheInformationSeparators) {
    struct Case {
        const char* name;
        char32_t c;
        bool white;
    };
    // Several rows sit on both sides of an edge: 0x1B is not white but 0x1C is, and 0x200A is
    // white but 0x200B is not. 0xDCA0 stands for the undecodable byte 0xA0 and must not pass for
    // the no-break space 0xA0.
    const Case cases[] = {
        {"tab", U'\t', true},
        {"line feed", U'\n', true},
        {"vertical tab", 0x0B, true},
        {"form feed", 0x0C, true},
        {"carriage return", U'\r', true},
        {"space", U' ', true},
        {"file separator", 0x1C, true},
        {"unit separator", 0x1F, true},
        {"next line", 0x85, true},
        {"no-break space", 0xA0, true},
        {"ogham space mark", 0x1680, true},
        {"en quad", 0x2000, true},
        {"hair space", 0x200A, true},
        {"line separator", 0x2028, true},
        {"paragraph separator", 0x2029, true},
        {"narrow no-break space", 0x202F, true},
        {"medium mathematical space", 0x205F, true},
        {"ideographic space", 0x3000, true},
        {"zero width space", 0x200B, false},
        {"byte order mark", 0xFEFF, false},
        {"mongolian vowel separator", 0x180E, false},
        {"escape", 0x1B, false},
        {"delete", 0x7F, false},
        {"an escaped byte", 0xDCA0, false},
        {"letter", U'a', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_white_space(c.c), c.white);
    }
}

TEST(Trim, RemovesWhiteSpaceAtBothEndsOnly) {
    struct Case {
        const char* name;
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"ascii blanks", " \t a b \r\n", "a b"},
        {"ideographic space", "\u3000名称\u3000", "名称"},
        {"no-break space and next line", "\u00a0x\u0085", "x"},
        {"information separators", "\x1c\x1dx\x1e\x1f", "x"},
        {"blank only", " \u3000\t", ""},
        {"empty", "", ""},
        {"inner blanks stay", "a \u3000 b", "a \u3000 b"},
        {"zero width space is not white space", "\u200bx\u200b", "\u200bx\u200b"},
        {"undecodable bytes at the ends stay", " \xffx\xfe ", "\xffx\xfe"},
        {"a cut-off ideographic space is not white space", "x\xe3\x80", "x\xe3\x80"},
        {"continuation bytes before white space", "x\x80\u3000", "x\x80"},
        {"non-ascii letters at the ends", "\u3000é名\u2029", "é名"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trim(c.input), c.expected);
        EXPECT_EQ(trim_view(c.input), c.expected);
        EXPECT_EQ(encode(trim(decode(c.input))), c.expected);
        // Blank means that trimming leaves nothing, so the empty string is blank as well.
        EXPECT_EQ(is_blank(c.input), c.expected.empty());
    }
}

TEST(ToLower, FullRootLocaleMapping) {
    struct Case {
        const char* name;
        std::string input;
        std::string expected;
    };
    // Sigma depends on what surrounds it: at the end of ΟΔΟΣ it becomes ς, but in ΟΔΟΣ.TXT the dot
    // is passed over, a letter follows and it becomes σ. An undecodable byte is no letter, so the
    // sigma before it is still final. The literals with \xff are split because the B after it
    // would be read as another hex digit.
    const Case cases[] = {
        {"ascii", "ABC.TXT", "abc.txt"},
        {"capital I is not dotless in the root locale", "I", "i"},
        {"capital I with dot above becomes two code points", "\u0130", "i\u0307"},
        {"final sigma", "ΟΔΟΣ", "οδος"},
        {"sigma inside a word", "ΣΑ", "σα"},
        {"sigma before a dot and a letter is not final", "ΟΔΟΣ.TXT", "οδοσ.txt"},
        {"full-width letters", "ＡＢＣ", "ａｂｃ"},
        {"cyrillic", "ПРИВЕТ", "привет"},
        {"capital sharp s", "\u1e9e", "ß"},
        {"supplementary plane letter", "\U00010400", "\U00010428"},
        {"chinese unchanged", "文件名", "文件名"},
        {"chinese with latin", "照片A", "照片a"},
        {"undecodable bytes kept",
         "A\xff"
         "B\xc3",
         "a\xff"
         "b\xc3"},
        {"undecodable byte next to a sigma", "ΑΣ\xff", "ας\xff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(to_lower(std::string_view(c.input)), c.expected);
        EXPECT_EQ(encode(to_lower(std::u32string_view(decode(c.input)))), c.expected);
    }
}

TEST(ToLower, AgreesWithIcuForEveryCodePointOfTheFirstTwoPlanes) {
    // Most text is lowered without calling ICU; this holds that shortcut to ICU's answer, alone and after a
    // capital letter (the context of final sigma).
    for (char32_t c = 1; c < 0x20000; ++c) {
        // Surrogates are not characters, and ICU's conversion from UTF-32 rejects them; the module
        // uses part of this range for undecodable bytes.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        // Σ shows why both strings are needed: alone it becomes σ, after Α it becomes ς.
        for (const std::u32string& s : {std::u32string(1, c), std::u32string{U'Α', c}}) {
            if (to_lower(std::u32string_view(s)) != icu_reference_lower(s)) {
                ADD_FAILURE() << "code point U+" << std::hex << static_cast<unsigned>(c);
                // Stops at the first difference, since one mistake in the shortcut could otherwise
                // print thousands of failures.
                return;
            }
        }
    }
}

TEST(LowerKey, FoldsCaseAndKeepsUndecodableBytesApart) {
    const std::string inputs[] = {"Photo.JPG", "ΟΔΟΣ", "\u0130x", "名\xff", "a\xc3", "照片A.png", ""};
    for (const auto& input : inputs) {
        SCOPED_TRACE(input);
        // Fixes how the key is built: lower-case first, then key_encode, which unlike encode has
        // to keep escaped bytes distinct from real text.
        EXPECT_EQ(lower_key(input), key_encode(to_lower(decode(input))));
    }
    EXPECT_EQ(lower_key("Photo.JPG"), lower_key("photo.jpg"));
    EXPECT_NE(lower_key("a\xff"), lower_key("a\xfe"));
    // An escaped byte must not meet the encoding of a real character: \xc3\xa9 is é, \xc3 alone is not.
    EXPECT_NE(lower_key("\xc3\xa9"), lower_key("\xc3"));
    // ED B3 BF is how U+DCFF, the escape of byte FF, would look if written out as UTF-8. Written
    // that way, the key of the lone byte would equal the raw bytes of the other name, and two
    // different names could be taken for one.
    EXPECT_NE(lower_key("\xed\xb3\xbf"), lower_key("\xff"));
}

TEST(Decode, EveryByteStringRoundTrips) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string code_points;
    };
    // A bad sequence is escaped byte by byte: ED A0 80 gives U+DCED, U+DCA0 and U+DC80. Valid
    // UTF-8 never decodes to a surrogate, so an escape cannot be mistaken for a real character and
    // encode can undo it.
    const Case cases[] = {
        {"ascii", "ab", U"ab"},
        {"chinese", "名", U"名"},
        {"four-byte sequence", "\xf0\x9f\x98\x80", U"\U0001F600"},
        {"invalid lead byte", "\xff", U"\xdcff"},
        {"lone continuation byte", "\x80", U"\xdc80"},
        {"overlong slash", "\xc0\xaf", U"\xdcc0\xdcaf"},
        {"encoded surrogate", "\xed\xa0\x80", U"\xdced\xdca0\xdc80"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", U"\xdcf4\xdc90\xdc80\xdc80"},
        {"sequence cut off", "a\xe4\xb8", U"a\xdce4\xdcb8"},
        {"cut off before a letter", "\xe4\xb8x", U"\xdce4\xdcb8x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode(c.bytes), c.code_points);
        EXPECT_EQ(encode(decode(c.bytes)), c.bytes);
    }
}

TEST(DecimalDigits, AreGeneralCategoryNdWithIcuValues) {
    struct Case {
        const char* name;
        char32_t c;
        bool digit;
        int value;
    };
    // Only digits of a decimal system count. The superscript, circled, Roman and Chinese rows have
    // a numeric meaning but are not of category Nd.
    const Case cases[] = {
        {"ascii", U'7', true, 7},
        {"full-width", U'７', true, 7},
        {"arabic-indic", U'\u0663', true, 3},
        {"devanagari", U'\u096d', true, 7},
        {"mathematical bold", U'\U0001D7D7', true, 9},
        {"superscript two", U'²', false, 0},
        {"circled one", U'①', false, 0},
        {"roman numeral four", U'Ⅳ', false, 0},
        {"chinese three", U'三', false, 0},
        {"letter", U'a', false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_decimal_digit(c.c), c.digit);
        // A value is asked for only where there is a digit; the last column has no meaning in the
        // other rows.
        if (c.digit) {
            EXPECT_EQ(digit_value(c.c), c.value);
        }
    }
}

TEST(FindIgnoringCase, ComparesSimpleCaseFoldsCodePointByCodePoint) {
    struct Case {
        const char* name;
        std::u32string haystack;
        std::u32string needle;
        std::size_t from;
        std::size_t found;
    };
    constexpr auto npos = std::u32string::npos;
    // Positions count code points from the start of the haystack, not from `from`: the search from
    // 8 starts inside COPY and finds the second copy at 12. Folding is one code point to one, so ß
    // never matches SS, while U+212A matches k.
    const Case cases[] = {
        {"ascii letters", U"Report COPY copy", U"copy", 0, 7},
        {"search from an offset", U"Report COPY copy", U"copy", 8, 12},
        {"offset past the end", U"copy", U"copy", 9, npos},
        {"empty needle never matches", U"abc", U"", 0, npos},
        {"needle longer than haystack", U"ab", U"abc", 0, npos},
        {"kelvin sign folds to k", U"\u212a", U"k", 0, 0},
        {"long s folds to s", U"\u017f", U"S", 0, 0},
        {"final sigma folds to sigma", U"ΟΔΟς", U"Σ", 0, 3},
        {"sharp s is not two letters", U"STRASSE", U"ß", 0, npos},
        {"full-width letters", U"ＡＢＣ", U"ｂ", 0, 1},
        {"cyrillic", U"ПРИВЕТ", U"вет", 0, 3},
        {"chinese is itself", U"副本副本", U"本", 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(find_ignoring_case(c.haystack, c.needle, c.from), c.found);
    }
}

TEST(SplitLines, SplitsAtExactlyTheListedBoundaries) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    // A boundary ends a line instead of separating two: "a\n" is one line, "\n" is one empty line
    // and "" is none. Carriage return and line feed make a single boundary only in that order;
    // reversed, they leave an empty line between them.
    const Case cases[] = {
        {"every boundary",
         "a\nb\rc\r\nd\ve\ff\x1cg\x1dh\x1ei\u0085j\u2028k\u2029l",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}},
        {"carriage return and line feed count once", "a\r\nb", {"a", "b"}},
        {"line feed then carriage return count twice", "a\n\rb", {"a", "", "b"}},
        {"a boundary at the end adds no line", "a\n", {"a"}},
        {"two boundaries at the end", "a\n\n", {"a", ""}},
        {"empty lines inside stay", "a\n\n\nb", {"a", "", "", "b"}},
        {"empty text", "", {}},
        {"a lone boundary", "\n", {""}},
        {"unit separator is no boundary", "x\x1fy", {"x\x1fy"}},
        {"tab is no boundary", "x\ty", {"x\ty"}},
        {"undecodable bytes kept", "\xff\n\xfe", {"\xff", "\xfe"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(split_lines(c.text), c.lines);
    }
}
