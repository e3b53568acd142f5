/*
 * Checks natural_sort_key as an ordering for names that contain numbers. One table demands a
 * strict order for pairs of names, another demands equal keys for names that differ in spelling
 * only, and the last test sorts a mixed list with the key to see that the pairwise rules combine
 * into one order. Each table feeds the loop below it, so a new rule needs just a new row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/names/name_rules.h"
#include "engine/names/natural_sort_key.h"

using namespace engine;

TEST(NaturalOrder, OrdersNamesAsPeopleCount) {
    struct Case {
        const char* name;
        std::string smaller;
        std::string larger;
    };
    // Text and number runs are compared in turn: a1.txt against a.txt sets the text "a" against
    // "a.txt", and the prefix is smaller. The long-digit rows hold numbers beyond any machine
    // integer, such as 254 nines, which must stay below a 1 followed by 254 zeros.
    const Case cases[] = {
        {"numbers by value", "file9.txt", "file10.txt"},
        {"case folded, numbers by value", "File2", "file10"},
        {"a text that is a proper prefix is smaller", "a1.txt", "a.txt"},
        {"a digit first comes before any text", "9z", "_a"},
        {"digits first even before a space", "1", " "},
        {"texts by code point, not by collation", "_a", "a"},
        {"upper-case letters fold before comparing", "_", "B"},
        {"long numbers exactly", "x99999999999999999999", "x100000000000000000000"},
        {"long numbers differing in the last digit", "x123456789012345678901234567890",
         "x123456789012345678901234567891"},
        {"leading zeros do not count", "img007.png", "img8.png"},
        {"full-width digits by value", "img２", "img１０"},
        {"a run mixing scripts is one number", "a\u0661\u0662", "a13"},
        {"mathematical digits are digits", "p\U0001D7D7", "p10"},
        {"circled digits are text", "a①", "a②"},
        {"superscript is text", "b", "b²"},
        {"roman numerals are text", "Ⅸ", "Ⅹ"},
        {"chinese by code point", "一", "丁"},
        {"chinese numerals are text, by code point", "第三", "第二"},
        {"a key that runs out first is smaller", "x", "x1"},
        {"an empty text before a longer one", "a1", "a1b"},
        {"number then text", "a1b", "a1c"},
        {"lower-casing with final sigma", "ΟΔΟΣ1", "ΟΔΟΣ2"},
        {"undecodable bytes sort as high text", "a", "\xff"},
        {"a text ending where the other goes on with a control character", "a", "a\x01"},
        {"a text ending where the other goes on with a NUL", "a", std::string("a\0", 2)},
        {"a number after a shared text comes before more text", "a1", "ab"},
        {"255 digits outnumber 254", "x" + std::string(254, '9'), "x1" + std::string(254, '0')},
        {"numbers beyond 255 digits by value", "x1" + std::string(299, '0'), "x1" + std::string(300, '0')},
        {"equal long numbers, then the text decides", "x" + std::string(400, '7') + "a",
         "x" + std::string(400, '7') + "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(natural_sort_key(c.smaller) < natural_sort_key(c.larger));
        // A comparison that answered true both ways would pass the line above and still break a
        // sort.
        EXPECT_FALSE(natural_sort_key(c.larger) < natural_sort_key(c.smaller));
        EXPECT_FALSE(natural_sort_key(c.smaller) == natural_sort_key(c.larger));
    }
}

TEST(NaturalOrder, EqualKeys) {
    struct Case {
        const char* name;
        std::string a;
        std::string b;
    };
    // Zero is the edge case for leading zeros: v0 and v000 must both keep a number with the value
    // 0.
    const Case cases[] = {
        {"leading zeros", "img01.png", "img1.png"},
        {"letter case", "ABC", "abc"},
        {"full-width and ascii digits", "x１２", "x12"},
        {"zero and zeros", "v0", "v000"},
        {"empty names", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(natural_sort_key(c.a), natural_sort_key(c.b));
        // Equality and order have to agree, so neither of two equal keys may be less than the
        // other.
        EXPECT_FALSE(natural_sort_key(c.a) < natural_sort_key(c.b));
        EXPECT_FALSE(natural_sort_key(c.b) < natural_sort_key(c.a));
    }
}

TEST(NaturalOrder, SortsAMixedListIntoOneConsistentOrder) {
    std::vector<std::string> names = {"file10.txt", "_a",     "File9.TXT", "123abc", "abc", "a1",  "img007.png", "9z",
                                      "a.txt",      "a1.txt", "一",        "丁",     "x２", "x10", "a①"};
    // No two of these names have equal keys, so the result depends on the keys alone and not on
    // the input order.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return natural_sort_key(a) < natural_sort_key(b);
    });
    // x２ comes before x10 because 2 is below 10, and a1 before a1.txt because nothing follows its
    // number.
    const std::vector<std::string> expected = {"9z",         "123abc", "_a",  "a1",        "a1.txt",
                                               "a.txt",      "abc",    "a①",  "File9.TXT", "file10.txt",
                                               "img007.png", "x２",    "x10", "一",        "丁"};
    EXPECT_EQ(names, expected);
}
