/*
 * Checks the three lookups of PrefixIndex: by prefix, by base and by whole name. A table of small
 * cases fixes the rules one at a time, with the lookup kind in each case choosing the method to
 * call. A randomised test then compares the prefix and whole-name lookups with plain scans over
 * hundreds of names. In both, a prefix or base shared by several names must give the one that
 * stands first in the list handed to the constructor, not the first in sorted order.
 */
#include "pages/workbook/prefix_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tests/pages/workbook/case_name.h"

namespace workbook {

namespace {

enum class Lookup { prefix, base, whole };

// The order of names_in_order is part of the input, since it decides between several matches. An
// expected nullopt means that nothing may be found.
struct LookupCase {
    const char* name;
    Lookup lookup;
    std::vector<std::string> names_in_order;
    std::string text;
    std::optional<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LookupCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

constexpr Lookup prefix = Lookup::prefix;
constexpr Lookup base = Lookup::base;
constexpr Lookup whole = Lookup::whole;

// Several cases make sorted order and given order disagree. In the first IMG case \".\" sorts
// before \"0\", so IMG_001.jpg is first when sorted, yet IMG_0010.jpg is expected because it was
// given first.
const LookupCase kLookupCases[] = {
    {"no names at all", prefix, {}, "a", std::nullopt},
    {"the first in the given order, not the closest",
     prefix,
     {"IMG_0010.jpg", "IMG_001.jpg"},
     "IMG_001",
     "IMG_0010.jpg"},
    {"the given order decides the other way too", prefix, {"IMG_001.jpg", "IMG_0010.jpg"}, "IMG_001", "IMG_001.jpg"},
    {"a whole name is its own prefix", prefix, {"b", "a", "ab"}, "ab", "ab"},
    {"case counts", prefix, {"IMG_001.jpg"}, "img_001", std::nullopt},
    {"a prefix longer than every name", prefix, {"a", "ab"}, "abc", std::nullopt},
    {"a prefix that sorts between the names", prefix, {"a", "c"}, "b", std::nullopt},
    {"names before and after the run do not count", prefix, {"aa", "b", "ab", "ba", "a"}, "b", "b"},
    {"Chinese text by its characters", prefix, {"报表.xlsx", "报告2020.docx", "报告.docx"}, "报告", "报告2020.docx"},
    {"bytes above ASCII sort after every ASCII byte", prefix, {"z", "é1", "é"}, "é", "é1"},
    {"an empty prefix begins every name", prefix, {"q", "a"}, "", "q"},
    {"a base finds its own file though a longer name comes first",
     base,
     {"IMG_0001 (2).JPG", "IMG_0001.JPG"},
     "IMG_0001",
     "IMG_0001.JPG"},
    {"a base shared by two extensions gives the first in the given order",
     base,
     {"IMG_0001.png", "IMG_0001.JPG"},
     "IMG_0001",
     "IMG_0001.png"},
    {"only the last extension is cut from a base", base, {"a.tar.gz"}, "a", std::nullopt},
    {"a base keeps the earlier extensions", base, {"a.tar.gz"}, "a.tar", "a.tar.gz"},
    {"a name without extension is its own base", base, {"README"}, "README", "README"},
    {"leading dots belong to the base", base, {".bashrc"}, ".bashrc", ".bashrc"},
    {"a lone dot is an extension, not part of the base", base, {"notes."}, "notes", "notes."},
    {"case counts in a base", base, {"IMG_0001.JPG"}, "img_0001", std::nullopt},
    {"Chinese bases", base, {"报告2020.docx", "报告.docx"}, "报告", "报告.docx"},
    {"a whole name among names it begins and ends", whole, {"abc", "ab", "b"}, "ab", "ab"},
    {"a beginning is no whole name", whole, {"abc"}, "ab", std::nullopt},
    {"case counts in a whole name", whole, {"A.txt"}, "a.txt", std::nullopt},
    {"no whole name among no names", whole, {}, "", std::nullopt},
};

class PrefixIndexCases : public ::testing::TestWithParam<LookupCase> {};

TEST_P(PrefixIndexCases, FindsTheFirstNameInGivenOrderWithThatPrefixOrBase) {
    const auto& c = GetParam();
    const PrefixIndex index(c.names_in_order);
    switch (c.lookup) {
        case Lookup::prefix: EXPECT_EQ(index.first_with_prefix(c.text), c.expected); break;
        case Lookup::base: EXPECT_EQ(index.first_with_base(c.text), c.expected); break;
        case Lookup::whole:
            // contains gives only a bool, so a hit is turned into the text itself to fit the same
            // expected field as the other lookups.
            EXPECT_EQ(index.contains(c.text) ? std::optional<std::string>(c.text) : std::nullopt, c.expected);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefixIndexCases, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return case_name(info.param.name); });

// The reference answer: walking the names in their given order makes the first hit the right one
// by definition.
std::optional<std::string> first_by_scanning(const std::vector<std::string>& names, const std::string& prefix) {
    for (const auto& n : names) {
        if (n.starts_with(prefix)) return n;
    }
    return std::nullopt;
}

// Runs of every length, at every position of the sorted order, exercise each level of the range minima;
// whole names are looked up among the same sorted names.
TEST(PrefixIndex, AgreesWithAPlainScanOnManyNamesSharingPrefixes) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> length(0, 6);
    std::uniform_int_distribution<int> letter(0, 2);
    std::vector<std::string> names;
    for (int i = 0; i < 700; ++i) {
        // Names are an x and up to six letters from a to c. There are few short names of that
        // kind, so among 700 draws many repeat, and duplicates get tested too.
        std::string n = "x";
        for (int k = length(random); k > 0; --k) n += static_cast<char>('a' + letter(random));
        names.push_back(n);
    }
    const PrefixIndex index(names);

    // The empty prefix and x match the whole list, while y sorts after each name and matches
    // nothing.
    std::vector<std::string> prefixes = {"", "x", "y"};
    for (const auto& n : names) {
        for (std::size_t k = 1; k <= n.size(); ++k) prefixes.push_back(n.substr(0, k));
        // One letter more than a name may hit a longer name or fall just past it. For a name of
        // the full seven characters it is longer than any in the list, so it must miss.
        prefixes.push_back(n + "a");
    }
    for (const auto& p : prefixes) {
        SCOPED_TRACE(p);
        EXPECT_EQ(index.first_with_prefix(p), first_by_scanning(names, p));
        EXPECT_EQ(index.contains(p), std::find(names.begin(), names.end(), p) != names.end());
    }
}

}  // namespace

}  // namespace workbook
