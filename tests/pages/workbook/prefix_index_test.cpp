#include "pages/workbook/prefix_index.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <ostream>
#include <string>
#include <vector>

#include "tests/pages/workbook/case_name.h"

namespace {

struct PrefixCase {
    const char* name;
    std::vector<std::string> names_in_order;
    std::string prefix;
    std::optional<std::string> expected;
};

void PrintTo(const PrefixCase& c, std::ostream* out) { *out << c.name; }

const PrefixCase kPrefixCases[] = {
    {"no names at all", {}, "a", std::nullopt},
    {"the first in the given order, not the closest", {"IMG_0010.jpg", "IMG_001.jpg"}, "IMG_001", "IMG_0010.jpg"},
    {"the given order decides the other way too", {"IMG_001.jpg", "IMG_0010.jpg"}, "IMG_001", "IMG_001.jpg"},
    {"a whole name is its own prefix", {"b", "a", "ab"}, "ab", "ab"},
    {"case counts", {"IMG_001.jpg"}, "img_001", std::nullopt},
    {"a prefix longer than every name", {"a", "ab"}, "abc", std::nullopt},
    {"a prefix that sorts between the names", {"a", "c"}, "b", std::nullopt},
    {"names before and after the run do not count", {"aa", "b", "ab", "ba", "a"}, "b", "b"},
    {"Chinese text by its characters", {"报表.xlsx", "报告2020.docx", "报告.docx"}, "报告", "报告2020.docx"},
    {"bytes above ASCII sort after every ASCII byte", {"z", "é1", "é"}, "é", "é1"},
    {"an empty prefix begins every name", {"q", "a"}, "", "q"},
};

class PrefixIndexCases : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(PrefixIndexCases, FindsTheFirstNameInGivenOrderThatBeginsWithThePrefix) {
    const auto& c = GetParam();
    const PrefixIndex index(c.names_in_order);
    EXPECT_EQ(index.first_with_prefix(c.prefix), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefixIndexCases, ::testing::ValuesIn(kPrefixCases),
                         [](const auto& info) { return case_name(info.param.name); });

struct BaseCase {
    const char* name;
    std::vector<std::string> names_in_order;
    std::string base;
    std::optional<std::string> expected;
};

void PrintTo(const BaseCase& c, std::ostream* out) { *out << c.name; }

const BaseCase kBaseCases[] = {
    {"its own file though a longer name comes first", {"IMG_0001 (2).JPG", "IMG_0001.JPG"}, "IMG_0001", "IMG_0001.JPG"},
    {"the first of two extensions in the given order", {"IMG_0001.png", "IMG_0001.JPG"}, "IMG_0001", "IMG_0001.png"},
    {"only the last extension is cut", {"a.tar.gz"}, "a", std::nullopt},
    {"the base keeps the earlier extensions", {"a.tar.gz"}, "a.tar", "a.tar.gz"},
    {"a name without extension is its own base", {"README"}, "README", "README"},
    {"leading dots belong to the base", {".bashrc"}, ".bashrc", ".bashrc"},
    {"a lone dot is an extension", {"notes."}, "notes", "notes."},
    {"case counts", {"IMG_0001.JPG"}, "img_0001", std::nullopt},
    {"Chinese bases", {"报告2020.docx", "报告.docx"}, "报告", "报告.docx"},
};

class PrefixIndexBaseCases : public ::testing::TestWithParam<BaseCase> {};

TEST_P(PrefixIndexBaseCases, FindsTheFirstNameInGivenOrderWhoseBaseIsTheText) {
    const auto& c = GetParam();
    const PrefixIndex index(c.names_in_order);
    EXPECT_EQ(index.first_with_base(c.base), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefixIndexBaseCases, ::testing::ValuesIn(kBaseCases),
                         [](const auto& info) { return case_name(info.param.name); });

std::optional<std::string> first_by_scanning(const std::vector<std::string>& names, const std::string& prefix) {
    for (const auto& n : names) {
        if (n.starts_with(prefix)) return n;
    }
    return std::nullopt;
}

// Runs of every length, at every position of the sorted order, exercise each level of the range minima.
TEST(PrefixIndex, AgreesWithAPlainScanOnManyNamesSharingPrefixes) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> length(0, 6);
    std::uniform_int_distribution<int> letter(0, 2);
    std::vector<std::string> names;
    for (int i = 0; i < 700; ++i) {
        std::string n = "x";
        for (int k = length(random); k > 0; --k) n += static_cast<char>('a' + letter(random));
        names.push_back(n);
    }
    const PrefixIndex index(names);

    std::vector<std::string> prefixes = {"", "x", "y"};
    for (const auto& n : names) {
        for (std::size_t k = 1; k <= n.size(); ++k) prefixes.push_back(n.substr(0, k));
        prefixes.push_back(n + "a");
    }
    for (const auto& p : prefixes) {
        SCOPED_TRACE(p);
        EXPECT_EQ(index.first_with_prefix(p), first_by_scanning(names, p));
    }
}

}  // namespace
