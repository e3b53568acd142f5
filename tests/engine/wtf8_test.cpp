/*
 * Checks the conversion between UTF-16 and WTF-8, the form of UTF-8 that can also carry lone
 * surrogates. One table must convert exactly in both directions; the other holds byte strings that
 * must be refused.
 */
#include "text/wtf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

TEST(Wtf8, EveryUnitSequenceRoundTrips) {
    struct Case {
        const char* name;
        std::u16string units;
        std::string text;
    };
    const Case cases[] = {
        {"ASCII", u"a.txt", "a.txt"},
        {"Chinese", u"报告", "\xe6\x8a\xa5\xe5\x91\x8a"},
        {"a pair is one four-byte character", u"\U0001F600", "\xf0\x9f\x98\x80"},
        {"a lone lead surrogate", std::u16string{u'a', char16_t(0xD800), u'b'},
         "a\xed\xa0\x80"
         "b"},
        {"a lone trail surrogate", std::u16string{char16_t(0xDC00)}, "\xed\xb0\x80"},
        {"trail before lead is two lone units", std::u16string{char16_t(0xDC00), char16_t(0xD800)},
         "\xed\xb0\x80\xed\xa0\x80"},
        {"a lead surrogate at the end", std::u16string{u'x', char16_t(0xDBFF)}, "x\xed\xaf\xbf"},
        {"empty", u"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both directions are compared with written-out values, since two matching mistakes would
        // still pass a bare round trip.
        EXPECT_EQ(wtf8::from_utf16(c.units), c.text);
        EXPECT_EQ(wtf8::to_utf16(c.text), c.units);
    }
}

TEST(Wtf8, TextsThatAreNotWtf8NameNothing) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The last row spells D800 DC00 as two three-byte units. That pair is U+10000 and has one
    // valid form, F0 90 80 80; accepting both would give one name two spellings.
    const Case cases[] = {
        {"a stray continuation byte", "a\x80"},  {"a byte that never starts a sequence", "\xff"},
        {"a cut-off sequence", "\xe6\x8a"},      {"an overlong slash", "\xc0\xaf"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80"}, {"a pair written as two surrogates", "\xed\xa0\x80\xed\xb0\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wtf8::to_utf16(c.text), std::nullopt);
    }
}
