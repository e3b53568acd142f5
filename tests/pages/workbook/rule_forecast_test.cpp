/*
 * Holds the forecast of a rename against the rename itself. Each case lays out a temporary folder,
 * forecasts the rules, compares the text per rule, and then runs the same rules through the engine
 * and compares row by row. The forecast has to come first, while the folder is still as laid out,
 * and a snapshot shows that forecasting changed nothing. Rules are matched between forecast and
 * report by their position idx.
 */
#include "pages/workbook/rule_forecast.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/rename/rename_engine.h"
#include "pages/workbook/forecast_text.h"
#include "pages/workbook/run_report.h"
#include "tests/pages/workbook/case_name.h"
#include "tests/support/temp_folder.h"

namespace workbook {

namespace {

// The rules view the strings in texts and do not own them, so the caller must keep texts alive and
// unchanged for as long as the rules are used. A temporary passed here would leave them dangling.
std::vector<RenameRule> rules_of(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::vector<RenameRule> rules;
    for (const auto& [original, new_name] : texts) rules.push_back({original, new_name});
    return rules;
}

// "match | status" per rule, followed by " | reason" when the status has one.
std::vector<std::string> describe(const RuleForecast& forecast, std::size_t rule_count) {
    std::vector<std::string> out;
    for (std::size_t idx = 0; idx < rule_count; ++idx) {
        // The match text and the status are both asked for under the rule's position, so a row
        // that mixed up two rules would show here.
        const ForecastStatus status = forecast_status(forecast, idx);
        std::string row = match_text(forecast.plan, idx) + " | " + status.status;
        if (!status.reason.empty()) row += " | " + status.reason;
        out.push_back(row);
    }
    return out;
}

// rules and expected run in parallel, one expected line per rule. The order of rules matters, as
// the earlier of two clashing rules is the one that goes through.
struct ForecastCase {
    const char* name;
    std::vector<std::string> layout;
    std::vector<std::pair<std::string, std::string>> rules;
    std::vector<std::string> expected;
};

void PrintTo(const ForecastCase& c, std::ostream* out) { *out << c.name; }

// Clashes are judged on the completed names. IMG_1 finds IMG_1.jpg by its base, so trip becomes
// trip.jpg; TRIP.JPG from the second rule equals it once letter case is ignored, and the second
// rule fails.
const ForecastCase kForecastCases[] = {
    {"an entry of that very name", {"a.txt", "b"}, {{"a.txt", "c.txt"}}, {"a.txt | 等待中"}},
    {"an entry of that very name before one it begins",
     {"IMG_001", "IMG_001.jpg"},
     {{"IMG_001", "trip"}},
     {"IMG_001 | 等待中"}},
    {"the base of an entry, before a numbered copy listed first",
     {"IMG_0001 (2).JPG", "IMG_0001.JPG"},
     {{"IMG_0001", "trip"}},
     {"IMG_0001.JPG（同名不同扩展名） | 等待中"}},
    {"the beginning of an entry", {"报告2020.docx"}, {{"报告", "总结"}}, {"报告2020.docx（按前缀匹配） | 等待中"}},
    {"no entry", {"a.txt"}, {{"b", "x"}}, {"未找到 | 将失败：未找到 | 未找到：b"}},
    {"a name read from the disk is shown with its control characters visible",
     {"bad\x01name.txt"},
     {{"bad\x01name", "good"}},
     {"bad\u2401name.txt（同名不同扩展名） | 等待中"}},
    {"two rules on one entry: the first goes through",
     {"IMG_001.jpg"},
     {{"IMG", "x"}, {"IMG_0", "y"}},
     {"IMG_001.jpg（按前缀匹配） | 等待中",
      "IMG_001.jpg（按前缀匹配） | 将失败：原名称重复出现在任务中 | IMG_001.jpg：原名称重复出现在任务中"}},
    {"one current name twice, once with blanks",
     {"a.txt"},
     {{"a.txt", "b.txt"}, {" a.txt ", "c.txt"}},
     {"a.txt | 等待中", "a.txt | 将失败：原名称重复出现在任务中 | a.txt：原名称重复出现在任务中"}},
    {"new names equal by their key",
     {"a.txt", "b.txt"},
     {{"a.txt", "x.TXT"}, {"b.txt", "X.txt"}},
     {"a.txt | 等待中", "b.txt | 将失败：目标名称重复 | b.txt -> X.txt：目标名称重复"}},
    {"new names equal by their key once the entry lends its extension",
     {"IMG_1.jpg", "b.png"},
     {{"IMG_1", "trip"}, {"b.png", "TRIP.JPG"}},
     {"IMG_1.jpg（同名不同扩展名） | 等待中", "b.png | 将失败：目标名称重复 | b.png -> TRIP.JPG：目标名称重复"}},
    {"a new name an entry outside the rules holds",
     {"a.txt", "b.txt"},
     {{"a.txt", "b.txt"}},
     {"a.txt | 将失败：目标已存在 | a.txt -> b.txt：目标已存在"}},
    {"two entries exchange their names",
     {"a.txt", "b.txt"},
     {{"a.txt", "b.txt"}, {"b.txt", "a.txt"}},
     {"a.txt | 等待中", "b.txt | 等待中"}},
    {"a name kept by a blocked entry blocks the rule waiting for it",
     {"a.txt", "b.txt", "c.txt"},
     {{"a.txt", "b.txt"}, {"c.txt", "a.txt"}},
     {"a.txt | 将失败：目标已存在 | a.txt -> b.txt：目标已存在",
      "c.txt | 将失败：目标已存在 | c.txt -> a.txt：目标已存在"}},
    {"an invalid new name",
     {"a.txt"},
     {{"a.txt", "a|b"}},
     {"a.txt | 将失败：名称包含非法字符：| | a.txt -> a|b：名称包含非法字符：|"}},
    {"an empty new name is not completed into a bare extension",
     {"IMG_001.jpg"},
     {{"IMG_001", " "}},
     {"IMG_001.jpg（同名不同扩展名） | 将失败：名称不能为空 | IMG_001.jpg -> ：名称不能为空"}},
};

class ForecastRules : public ::testing::TestWithParam<ForecastCase> {};

// Each rule's forecast, and then the run it foresaw: a rule foreseen to go through is renamed, and one
// foreseen to fail fails with the very line its forecast gave.
TEST_P(ForecastRules, ForeseesWhatTheRunDoes) {
    const auto& c = GetParam();
    TempFolder folder;
    for (const auto& entry : c.layout) folder.add(entry);
    const auto before = folder.snapshot();
    const std::vector<RenameRule> rules = rules_of(c.rules);

    const RuleForecast forecast = forecast_rules(folder.path(), rules);
    EXPECT_EQ(describe(forecast, rules.size()), c.expected);
    // Taken before the engine runs, so a difference here can come only from forecasting.
    EXPECT_EQ(folder.snapshot(), before);

    // The rules are resolved afresh instead of reusing forecast.plan, so the run does not depend
    // on what the forecast stored. The folder is unchanged, so both start from the same entries.
    const RulePlan plan = resolve_rules(folder.path(), rules);
    const RunReport report =
        report_run(plan, engine::execute_two_phase_rename(folder.path(), plan.rename_pairs, workbook_conflict_mode,
                                                          workbook_suffix_form));
    for (const RowRewrite& row : report.rows) {
        SCOPED_TRACE(row.idx);
        const ForecastStatus foreseen = forecast_status(forecast, row.idx);
        // Comparing the two truth values catches an error either way: a pending rule that fails
        // and a doomed rule that succeeds. The status texts themselves differ, since a missing
        // entry is 将失败：未找到 in the forecast but 未找到 in the report.
        EXPECT_EQ(foreseen.status == status_pending, row.cells.status == status_success);
        // For a rule that goes through, both reasons must be empty; otherwise they must agree to
        // the letter.
        EXPECT_EQ(foreseen.reason, row.cells.reason);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ForecastRules, ::testing::ValuesIn(kForecastCases),
                         [](const auto& info) { return case_name(info.param.name); });

TEST(ForecastRules, InAFolderThatIsMissingEveryRuleWillNotBeFound) {
    TempFolder scratch;
    // A named variable, because the rules view these strings until the last comparison.
    const std::vector<std::pair<std::string, std::string>> texts = {{"a.txt", "b.txt"}, {"c", "d"}};
    // The second rule, c, could match only as a base or a prefix, so exact and looser matching are
    // both tried on the missing folder.
    const std::vector<RenameRule> rules = rules_of(texts);
    EXPECT_EQ(
        describe(forecast_rules(scratch / "missing", rules), rules.size()),
        (std::vector<std::string>{"未找到 | 将失败：未找到 | 未找到：a.txt", "未找到 | 将失败：未找到 | 未找到：c"}));
}

}  // namespace

}  // namespace workbook
