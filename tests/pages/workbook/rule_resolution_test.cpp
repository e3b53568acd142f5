#include "pages/workbook/rule_resolution.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/fs/file_system.h"
#include "tests/engine/support/exfat_volume.h"
#include "tests/pages/workbook/case_name.h"
#include "tests/support/temp_folder.h"
#include "tests/support/without_dac_override.h"

namespace workbook {

namespace {

// "idx: original_name | entry -> new name" per resolved rule, "idx: original_name | 未找到" per unresolved
// one, in rule order.
std::vector<std::string> describe(const RulePlan& plan) {
    std::vector<std::string> out;
    std::size_t r = 0;
    std::size_t n = 0;
    while (r < plan.row_records.size() || n < plan.not_found.size()) {
        const bool take_record = n == plan.not_found.size() ||
                                 (r < plan.row_records.size() && plan.row_records[r].idx < plan.not_found[n].idx);
        if (take_record) {
            const auto& rec = plan.row_records[r];
            out.push_back(std::to_string(rec.idx) + ": " + rec.original_name + " | " + plan.rename_pairs[r].old_name +
                          " -> " + plan.rename_pairs[r].new_name);
            ++r;
        } else {
            const auto& miss = plan.not_found[n];
            out.push_back(std::to_string(miss.idx) + ": " + miss.original_name + " | 未找到");
            ++n;
        }
    }
    EXPECT_EQ(plan.rename_pairs.size(), plan.row_records.size());
    return out;
}

// A layout entry that ends in a slash is a folder. The rules only view their texts, which in the
// table are string literals and so outlive every test. The expected lines are in the form describe
// produces.
struct ResolveCase {
    const char* name;
    std::vector<std::string> layout;
    std::vector<RenameRule> rules;
    std::vector<std::string> expected;
};

void PrintTo(const ResolveCase& c, std::ostream* out) { *out << c.name; }

const ResolveCase kResolveCases[] = {
    {"exact match adds no extension", {"a.txt"}, {{"a.txt", "b"}}, {"0: a.txt | a.txt -> b"}},
    {"both texts are trimmed, ideographic space included",
     {"a.txt"},
     {{"  a.txt\t", " b.txt\u3000"}},
     {"0: a.txt | a.txt -> b.txt"}},
    {"prefix match lends its extension",
     {"IMG_001.jpg"},
     {{"IMG_001", "holiday"}},
     {"0: IMG_001 | IMG_001.jpg -> holiday.jpg"}},
    {"prefix match keeps a new name's own extension",
     {"IMG_001.jpg"},
     {{"IMG_001", "holiday.png"}},
     {"0: IMG_001 | IMG_001.jpg -> holiday.png"}},
    {"a lone dot is an extension",
     {"IMG_001.jpg"},
     {{"IMG_001", "holiday."}},
     {"0: IMG_001 | IMG_001.jpg -> holiday."}},
    {"an entry without extension lends nothing", {"README"}, {{"READ", "notes"}}, {"0: READ | README -> notes"}},
    {"folders take part in the prefix match",
     {"album_2020/"},
     {{"album", "photos"}},
     {"0: album | album_2020 -> photos"}},
    {"an exact match wins over a prefix match",
     {"IMG_001", "IMG_001.jpg"},
     {{"IMG_001", "holiday"}},
     {"0: IMG_001 | IMG_001 -> holiday"}},
    {"the base match lends its extension",
     {"IMG_0001 (2).JPG", "IMG_0001.JPG"},
     {{"IMG_0001", "holiday"}},
     {"0: IMG_0001 | IMG_0001.JPG -> holiday.JPG"}},
    {"an empty new name is not completed into a bare extension",
     {"IMG_001.jpg"},
     {{"IMG_001", "  "}},
     {"0: IMG_001 | IMG_001.jpg -> "}},
    {"case counts in the prefix match", {"IMG_001.jpg"}, {{"img_001", "x"}}, {"0: img_001 | 未找到"}},
    {"Chinese names match by their characters",
     {"报告2020.docx"},
     {{"报告", "总结"}},
     {"0: 报告 | 报告2020.docx -> 总结.docx"}},
    {"names that are not plain entry names are not found, even where they would address something",
     {"sub/a.txt", "a.txt"},
     {{"", "x"},
      {"   ", "x"},
      {".", "x"},
      {"..", "x"},
      {"sub/a.txt", "x"},
      {"sub\\a", "x"},
      {"a.txt:s", "x"},
      {"a.txt", "ok"}},
     {"0:  | 未找到", "1:  | 未找到", "2: . | 未找到", "3: .. | 未找到", "4: sub/a.txt | 未找到", "5: sub\\a | 未找到",
      "6: a.txt:s | 未找到", "7: a.txt | a.txt -> ok"}},
    {"two rules may resolve to one entry; the engine decides",
     {"IMG_001.jpg"},
     {{"IMG", "x"}, {"IMG_0", "y"}},
     {"0: IMG | IMG_001.jpg -> x.jpg", "1: IMG_0 | IMG_001.jpg -> y.jpg"}},
    {"rules keep their order around those not found",
     {"b.txt", "c.txt"},
     {{"missing", "x"}, {"c", "z"}, {"b.txt", "y"}},
     {"0: missing | 未找到", "1: c | c.txt -> z.txt", "2: b.txt | b.txt -> y"}},
};

class ResolveRules : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveRules, ResolvesEachRuleToAnEntryOfTheFolder) {
    const auto& c = GetParam();
    TempFolder folder;
    for (const auto& entry : c.layout) folder.add(entry);
    // Resolving only plans the renames, so the folder must look the same before and after.
    const auto before = folder.snapshot();

    EXPECT_EQ(describe(resolve_rules(folder.path(), c.rules)), c.expected);
    EXPECT_EQ(folder.snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResolveRules, ::testing::ValuesIn(kResolveCases),
                         [](const auto& info) { return case_name(info.param.name); });

// Without an entry whose base is the name, the first entry that begins with it is taken, not the closest.
TEST(ResolveRules, PrefixMatchTakesTheFirstEntryInTheFileSystemsOrder) {
    // No entry here has IMG_001 as its base, since the folder's name ends in an x, so only the
    // prefix rule can match and three entries compete for it.
    TempFolder folder({"IMG_0010.jpg", "IMG_0012.jpg", "IMG_001x/", "other.txt"});
    // The listing order belongs to the file system, so the expected entry is read from the same
    // read_folder listing and not written down.
    std::string first;
    for (const auto& entry : engine::fs::read_folder(folder.path())) {
        if (entry.name.starts_with("IMG_001")) {
            first = entry.name;
            break;
        }
    }
    const auto plan = resolve_rules(folder.path(), {{"IMG_001", "holiday"}});
    ASSERT_EQ(plan.rename_pairs.size(), 1u);
    EXPECT_EQ(plan.rename_pairs[0].old_name, first);
}

// Whichever of a file and its numbered copy the file system lists first, a rule naming the file without
// its extension finds the file itself. Forty pairs leave no room for a lucky listing order.
TEST(ResolveRules, ANameWithoutExtensionFindsItsOwnFileBeforeANumberedCopy) {
    TempFolder folder;
    std::deque<std::string> texts;  // the rules view these
    std::vector<RenameRule> rules;
    std::vector<std::string> expected;
    for (int i = 1; i <= 40; ++i) {
        const std::string base = "IMG_" + std::to_string(1000 + i);
        folder.add(base + " (2).JPG");
        folder.add(base + ".JPG");
        rules.push_back({texts.emplace_back(base), texts.emplace_back("trip_" + std::to_string(i))});
        expected.push_back(std::to_string(i - 1) + ": " + base + " | " + base + ".JPG -> trip_" + std::to_string(i) +
                           ".JPG");
    }
    EXPECT_EQ(describe(resolve_rules(folder.path(), rules)), expected);
}

// Whether a rule names an entry exactly is answered by a lookup until a rule needs the folder's listing,
// and by the listing after that; both answer alike. Each name is asked once before the listing (first
// rule) and once after it (third rule), the second rule being what brings the listing about.
TEST(ResolveRules, ANameIsFoundExactlyAlikeBeforeAndAfterTheFolderIsListed) {
    TempFolder folder({"a.txt", "IMG_001.jpg"});
    std::filesystem::create_symlink("a.txt", folder / "to_a");
    std::filesystem::create_symlink("missing", folder / "dangling");
    struct Case {
        const char* name;
        const char* entry;
        std::vector<std::string> expected;
        MatchKind match;
    };
    const Case cases[] = {
        {"an entry", "a.txt", {"0: a.txt | a.txt -> x", "2: a.txt | a.txt -> y"}, MatchKind::exact},
        {"a link to an entry", "to_a", {"0: to_a | to_a -> x", "2: to_a | to_a -> y"}, MatchKind::exact},
        // A lookup that follows the link finds nothing; the listing still holds the name, as a base.
        {"a dangling link",
         "dangling",
         {"0: dangling | dangling -> x", "2: dangling | dangling -> y"},
         MatchKind::base},
        {"no entry", "b.txt", {"0: b.txt | 未找到", "2: b.txt | 未找到"}, MatchKind::exact},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RulePlan plan = resolve_rules(folder.path(), {{c.entry, "x"}, {"IMG_001", "z"}, {c.entry, "y"}});
        std::vector<std::string> described = describe(plan);
        ASSERT_EQ(described.size(), 3u);
        EXPECT_EQ(described[1], "1: IMG_001 | IMG_001.jpg -> z.jpg");
        described.erase(described.begin() + 1);
        EXPECT_EQ(described, c.expected);
        for (const auto& record : plan.row_records) {
            if (record.idx != 1) {
                EXPECT_EQ(record.match, c.match);
            }
        }
    }
}

// Where the file system finds a name under another letter case, the listing does not speak for the names
// it lacks: a rule spelt otherwise than the entry is still found by its lookup once the folder is listed.
TEST(ResolveRules, OnACaseInsensitiveVolumeTheListingDoesNotDecideExactNames) {
    const ExfatVolume volume;
    if (!volume.ready()) GTEST_SKIP() << "no case-insensitive exFAT volume on this machine: " << volume.why_not();
    for (const char* name : {"a.txt", "IMG_001.jpg"}) std::ofstream(volume.root() / name) << name;

    const RulePlan plan = resolve_rules(volume.root(), {{"IMG_001", "z"}, {"A.TXT", "b.txt"}});
    EXPECT_EQ(describe(plan),
              (std::vector<std::string>{"0: IMG_001 | IMG_001.jpg -> z.jpg", "1: A.TXT | A.TXT -> b.txt"}));
}

TEST(ResolveRules, EveryRuleIsNotFoundWhereTheFolderIsMissingOrNotAFolder) {
    TempFolder scratch({"file.txt"});
    // The second path leads to an existing regular file. Both cases must give a plan in which
    // every rule is a miss, without an exception.
    for (const auto& folder : {scratch / "missing", scratch / "file.txt"}) {
        SCOPED_TRACE(folder.string());
        const auto plan = resolve_rules(folder, {{"file.txt", "a"}, {"f", "b"}});
        EXPECT_TRUE(plan.rename_pairs.empty());
        EXPECT_EQ(describe(plan), (std::vector<std::string>{"0: file.txt | 未找到", "1: f | 未找到"}));
    }
}

TEST(ResolveRules, AFolderThatCannotBeListedStillResolvesExactNamesButNoPrefixes) {
    TempFolder folder({"a.txt", "IMG_001.jpg"});
    // Entries can be looked up by name but not listed.
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    const WithoutDacOverride obeying_permissions;
    bool listable = true;
    try {
        engine::fs::read_folder(folder.path());
    } catch (const std::filesystem::filesystem_error&) {
        listable = false;
    }
    if (listable) GTEST_SKIP() << "permission bits are not enforced here, so no folder is unlistable";

    const auto plan = resolve_rules(folder.path(), {{"a.txt", "b"}, {"IMG_001", "x"}});
    EXPECT_EQ(describe(plan), (std::vector<std::string>{"0: a.txt | a.txt -> b", "1: IMG_001 | 未找到"}));
}

}  // namespace

}  // namespace workbook
