/*
 * Checks how the outcome of a run is told to the user, in two halves. The first resolves rules
 * over a real folder, lets the engine rename, and compares the rows, failure list and counts that
 * report_run builds from plan and result. The second gives compose_run_summary made-up counts and
 * lines and compares the whole message. The halves treat repeats differently: the report keeps a
 * repeated failure line, while the summary prints it once and still counts each failure.
 */
#include "pages/workbook/run_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/rename/rename_engine.h"
#include "pages/workbook/rule_resolution.h"
#include "tests/pages/workbook/case_name.h"
#include "tests/support/temp_folder.h"

namespace workbook {

namespace {

// "idx: original | new | status" per row, by position, followed by " | reason" for a row that failed.
std::vector<std::string> describe_rows(const RunReport& report) {
    // Sorting a copy by idx lets the expected rows be written in rule order, whatever order
    // report_run gives them. That order itself is therefore not checked here.
    auto rows = report.rows;
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.idx < b.idx; });
    std::vector<std::string> out;
    for (const auto& r : rows) {
        std::string row =
            std::to_string(r.idx) + ": " + r.cells.original + " | " + r.cells.new_name + " | " + r.cells.status;
        if (!r.cells.reason.empty()) row += " | " + r.cells.reason;
        out.push_back(row);
    }
    return out;
}

// Rules over a real folder, resolved and run as the page runs them.
struct ReportCase {
    const char* name;
    std::vector<std::string> layout;
    std::vector<std::pair<std::string, std::string>> rules;
    std::vector<std::string> rows;
    // Compared as it comes, without sorting, so the order of the lines is part of what a case
    // expects.
    std::vector<std::string> failed_list;
    int success;
    int fail;
};

void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

// In the last case a -> b fails because b is held, and both rules for m find no entry. That makes
// fail 1 + 2 = 3, and the line for m stands twice in the list, ahead of the engine's failure.
const ReportCase kReportCases[] = {
    {"an applied entry shows the name the engine gave it",
     {"a.txt"},
     {{"a.txt", "b"}},
     {"0: a.txt | b | 成功"},
     {},
     1,
     0},
    {"a prefix match shows the name with the entry's extension",
     {"IMG_0403.JPG"},
     {{"IMG_0403", "甲"}},
     {"0: IMG_0403 | 甲.JPG | 成功"},
     {},
     1,
     0},
    {"two rules for one entry: each row shows its own outcome",
     {"IMG_0403.JPG"},
     {{"IMG_0403", "甲"}, {"IMG_0403", "乙"}},
     {"0: IMG_0403 | 甲.JPG | 成功", "1: IMG_0403 | 乙.JPG | 失败 | IMG_0403.JPG：原名称重复出现在任务中"},
     {"IMG_0403.JPG：原名称重复出现在任务中"},
     1,
     1},
    {"a held target fails its own row",
     {"a.txt", "b.txt"},
     {{"a.txt", "b.txt"}},
     {"0: a.txt | b.txt | 失败 | a.txt -> b.txt：目标已存在"},
     {"a.txt -> b.txt：目标已存在"},
     0,
     1},
    {"a name holding the arrow and the colon still gets its own line",
     {"x -> y：z.txt"},
     {{"x -> y：z.txt", "bad/n"}},
     {"0: x -> y：z.txt | bad/n | 失败 | x -> y：z.txt -> bad/n：名称包含非法字符：/"},
     {"x -> y：z.txt -> bad/n：名称包含非法字符：/"},
     0,
     1},
    {"rules not found come first in the failure list, and count",
     {"a", "b"},
     {{"a", "b"}, {"m", "n"}, {"m", ""}},
     {"0: a | b | 失败 | a -> b：目标已存在", "1: m | n | 未找到 | 未找到：m", "2: m |  | 未找到 | 未找到：m"},
     {"未找到：m", "未找到：m", "a -> b：目标已存在"},
     0,
     3},
};

class ReportRun : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportRun, EveryRowShowsTheOutcomeOfItsOwnRule) {
    const auto& c = GetParam();
    TempFolder dir;
    for (const auto& entry : c.layout) dir.add(entry);
    std::vector<RenameRule> rules;
    // The rules view the strings of the case table, which has static storage and so outlives them.
    for (const auto& [original, new_name] : c.rules) rules.push_back({original, new_name});
    const RulePlan plan = resolve_rules(dir.path(), rules);
    const engine::RenameResult result = engine::execute_two_phase_rename(dir.path(), plan.rename_pairs);
    // Both arguments are needed: the engine was given only the resolved pairs, so rules without an
    // entry are known from the plan alone.
    const RunReport report = report_run(plan, result);
    EXPECT_EQ(describe_rows(report), c.rows);
    EXPECT_EQ(report.failed_list, c.failed_list);
    EXPECT_EQ(report.success, c.success);
    EXPECT_EQ(report.fail, c.fail);
    // The table's counts are the summary's.
    const auto failed_rows = std::count_if(report.rows.begin(), report.rows.end(),
                                           [](const RowRewrite& r) { return r.cells.status != status_success; });
    // Rows marked 未找到 count as failed here too, since anything other than success is counted.
    EXPECT_EQ(failed_rows, report.fail);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportRun, ::testing::ValuesIn(kReportCases),
                         [](const auto& info) { return case_name(info.param.name); });

// Numbers start at 1, so numbered_lines(2) gives 未找到：n1 and 未找到：n2, and each line is distinct.
std::vector<std::string> numbered_lines(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("未找到：n" + std::to_string(i));
    return lines;
}

// Builds the expected details block. Line breaks go between lines and not after the last, so the
// remainder note can be appended with its own leading break.
std::string details_of(int count) {
    std::string text = "\n\n失败详情（部分）：\n";
    const auto lines = numbered_lines(count);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\n";
        text += lines[i];
    }
    return text;
}

TEST(ComposeRunSummary, CountsEveryFailureButDetailsEachDistinctLineOnce) {
    struct Case {
        const char* name;
        int success;
        int fail;
        std::vector<std::string> failed_list;
        std::string expected;
    };
    // Ten distinct lines plus two repeats make 12, the case's fail count. One repeat falls among
    // the first ten lines and one at the end, so a limit applied before removing repeats would
    // lose n10 from its place.
    auto ten_with_repeats = numbered_lines(10);
    ten_with_repeats.insert(ten_with_repeats.begin() + 3, "未找到：n1");
    ten_with_repeats.push_back("未找到：n10");
    // Eleven distinct lines plus two repeats make 13. Ten are shown and 11 - 10 = 1 is left over;
    // counting the repeats would give 3.
    auto eleven = numbered_lines(11);
    eleven.insert(eleven.begin() + 5, "未找到：n3");
    eleven.push_back("未找到：n2");

    const Case cases[] = {
        {"no failures, no details", 3, 0, {}, "重命名完成！\n成功：3 个\n失败：0 个"},
        {"repeats are told once, in order of first occurrence",
         0,
         3,
         {"未找到：b", "未找到：a", "未找到：b"},
         "重命名完成！\n成功：0 个\n失败：3 个\n\n失败详情（部分）：\n未找到：b\n未找到：a"},
        {"ten distinct lines need no remainder", 0, 12, ten_with_repeats,
         "重命名完成！\n成功：0 个\n失败：12 个" + details_of(10)},
        {"the remainder counts distinct lines only", 1, 13, eleven,
         "重命名完成！\n成功：1 个\n失败：13 个" + details_of(10) + "\n... 还有 1 条未显示"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole text is compared, so line breaks and the missing details block of a run
        // without failures are checked as well.
        EXPECT_EQ(compose_run_summary(c.success, c.fail, c.failed_list), c.expected);
    }
}

}  // namespace

}  // namespace workbook
