/*
 * Presses the start button under many conditions and checks four results together: the folder on
 * disk, the table rows, the message box and the page's counters. RunPreconditions covers runs
 * refused with a warning, RunRules covers completed runs case by case, and the remaining tests
 * cover sequences such as running twice, loading after a run and undoing. The usual order is to
 * fill a TempFolder, import rules, set the folder, call forget_boxes and then click. Folder
 * snapshots pair an entry's present name with its content, which starts out as the original name,
 * so "b.txt:a.txt" means that a.txt is now called b.txt.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "pages/workbook/rule_table_model.h"
#include "tests/pages/workbook/case_name.h"
#include "tests/pages/workbook/page_fixture.h"
#include "tests/support/qt_paths.h"

namespace {

// What is in place when start is pressed, and the warning expected. In these cases loaded goes
// with workbook_text, since importing also fills the workbook field.
struct PreconditionCase {
    const char* name;
    bool folder;
    bool workbook_text;
    bool loaded;
    QString warning;
};

void PrintTo(const PreconditionCase& c, std::ostream* out) { *out << c.name; }

// The cases fix the order of the checks: folder first, then the workbook field, then loaded rules.
// With nothing given all three are lacking, yet a single warning about the folder appears.
const PreconditionCase kPreconditionCases[] = {
    {"nothing given asks for the folder only", false, false, false, "请先选择目标文件夹"},
    {"rules loaded but no folder", false, true, true, "请先选择目标文件夹"},
    {"a folder but no workbook", true, false, false, "请先导入Excel文件"},
    {"a workbook path typed but never loaded", true, true, false, "未加载有效的重命名数据"},
};

class RunPreconditions : public WorkbookPageTest, public ::testing::WithParamInterface<PreconditionCase> {};

TEST_P(RunPreconditions, WarnAndChangeNothing) {
    const auto& c = GetParam();
    // An earlier run leaves counts behind, which a refused run must not touch; clearing the page keeps them.
    TempFolder earlier({"x.txt"});
    import_rules({{"x.txt", "y.txt"}});
    page->set_folder(q(earlier.path()));
    click("开始重命名");
    // Clearing also removes the earlier folder, workbook path and rules, so each case starts from
    // empty fields with the success count still at 1.
    click("清除");
    ASSERT_EQ(page->success(), 1);

    TempFolder folder({"a.txt"});
    if (c.loaded) import_rules({{"a.txt", "b.txt"}});
    if (c.folder) page->set_folder(q(folder.path()));
    if (!c.workbook_text) page->set_excel("");
    // This file is never written. Setting the field's text alone loads nothing, so the run finds a
    // path but no rules.
    if (c.workbook_text && !c.loaded) page->set_excel(q(scratch / "never_loaded.xlsx"));
    // Taken after the set-up, because the table holds one pending row in the loaded case and none
    // in the others.
    const auto rows_before = table();
    forget_boxes();

    click("开始重命名");
    EXPECT_EQ(boxes(), (std::vector<QString>{box("warning", "警告", c.warning)}));
    EXPECT_EQ(folder.snapshot(), (std::vector<std::string>{"a.txt:a.txt"}));
    EXPECT_EQ(table(), rows_before);
    EXPECT_EQ(page->success(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunPreconditions, ::testing::ValuesIn(kPreconditionCases),
                         [](const auto& info) { return case_name(info.param.name); });

// The failed load drops the good rules but leaves its own path in the field. The run therefore
// gets past the folder and workbook checks and stops at the one for rules.
TEST_F(WorkbookPageTest, AfterAFailedLoadTheRunSaysNoRulesAreLoaded) {
    TempFolder folder({"a.txt"});
    import_rules({{"a.txt", "b.txt"}});
    scratch.write("broken.xlsx", "not a workbook");
    import_file(scratch / "broken.xlsx");
    page->set_folder(q(folder.path()));
    forget_boxes();

    click("开始重命名");
    EXPECT_EQ(boxes(), (std::vector<QString>{box("warning", "警告", "未加载有效的重命名数据")}));
    EXPECT_EQ(folder.snapshot(), (std::vector<std::string>{"a.txt:a.txt"}));
}

// Joined between the counts and the failure lines, and left out when nothing failed. It must stay
// above kRunCases, whose initialiser uses it: objects at namespace scope in one file are
// initialised from top to bottom.
const QString kDetails = "\n\n失败详情（部分）：\n";

// Builds the first part of the summary. The tests append the details themselves, so the full box
// text is compared.
QString counts(int success, int fail) {
    return QString("重命名完成！\n成功：%1 个\n失败：%2 个").arg(success).arg(fail);
}

// A folder layout, the rules to run on it, and the expected folder, table and summary. Layout
// entries ending in "/" are folders and appear in the snapshot without content.
struct RunCase {
    const char* name;
    std::vector<std::string> layout;
    WorkbookRows rules;
    std::vector<std::string> folder_after;  // TempFolder::snapshot()
    std::vector<std::vector<QString>> table;
    QString summary;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

// An exact name wins and its new name is used as written: a.txt to "b" gives "b". Otherwise the
// entry is found by prefix and a new name without an extension takes the entry's own: IMG_001 to
// "holiday" finds IMG_001.jpg and gives holiday.jpg, while "holiday.png" stays. The table shows
// the completed name even on a failed row, as with y.jpg. Identical failure lines are listed once
// but counted each time, so "gone" given twice makes two failures and one line.
const RunCase kRunCases[] = {
    {"exact match adds no extension",
     {"a.txt"},
     {{"a.txt", "b"}},
     {"b:a.txt"},
     {row("a.txt", "b", "成功")},
     counts(1, 0)},
    {"prefix match completes the extension",
     {"IMG_001.jpg", "other.png"},
     {{"IMG_001", "holiday"}},
     {"holiday.jpg:IMG_001.jpg", "other.png:other.png"},
     {row("IMG_001", "holiday.jpg", "成功")},
     counts(1, 0)},
    {"prefix match keeps a given extension",
     {"IMG_001.jpg"},
     {{"IMG_001", "holiday.png"}},
     {"holiday.png:IMG_001.jpg"},
     {row("IMG_001", "holiday.png", "成功")},
     counts(1, 0)},
    {"folders take part in the prefix match",
     {"album_2020/"},
     {{"album", "photos"}},
     {"photos/"},
     {row("album", "photos", "成功")},
     counts(1, 0)},
    {"Chinese names match by their characters",
     {"报告2020.docx"},
     {{"报告", "总结"}},
     {"总结.docx:报告2020.docx"},
     {row("报告", "总结.docx", "成功")},
     counts(1, 0)},
    {"two entries exchange their names",
     {"a.txt", "b.txt"},
     {{"a.txt", "b.txt"}, {"b.txt", "a.txt"}},
     {"a.txt:b.txt", "b.txt:a.txt"},
     {row("a.txt", "b.txt", "成功"), row("b.txt", "a.txt", "成功")},
     counts(2, 0)},
    {"cells are trimmed by the run",
     {"a.txt"},
     {{"  a.txt ", "\tb.txt "}},
     {"b.txt:a.txt"},
     {row("a.txt", "b.txt", "成功")},
     counts(1, 0)},
    {"a rule that names no entry is counted and listed",
     {"a.txt"},
     {{"missing", "x"}, {"a.txt", "b.txt"}},
     {"b.txt:a.txt"},
     {row("missing", "x", "未找到"), row("a.txt", "b.txt", "成功")},
     counts(1, 1) + kDetails + "未找到：missing"},
    {"case counts in the prefix match",
     {"IMG_001.jpg"},
     {{"img_001", "x"}},
     {"IMG_001.jpg:IMG_001.jpg"},
     {row("img_001", "x", "未找到")},
     counts(0, 1) + kDetails + "未找到：img_001"},
    {"the same missing name is counted twice and listed once",
     {},
     {{"gone", "x"}, {" gone ", "y"}},
     {},
     {row("gone", "x", "未找到"), row("gone", "y", "未找到")},
     counts(0, 2) + kDetails + "未找到：gone"},
    {"names that are not plain entry names are not found",
     {"sub/a.txt"},
     {{"..", "x"}, {"sub/a.txt", "b"}},
     {"sub/"},
     {row("..", "x", "未找到"), row("sub/a.txt", "b", "未找到")},
     counts(0, 2) + kDetails + "未找到：..\n未找到：sub/a.txt"},
    {"two rules resolving to one entry: the first renames it, the second fails on its own row",
     {"IMG_001.jpg"},
     {{"IMG", "x"}, {"IMG_0", "y"}},
     {"x.jpg:IMG_001.jpg"},
     {row("IMG", "x.jpg", "成功"), row("IMG_0", "y.jpg", "失败")},
     counts(1, 1) + kDetails + "IMG_001.jpg：原名称重复出现在任务中"},
    {"two rules resolving to one failed entry each list their own line",
     {"a.txt", "b.txt"},
     {{"a.txt", "b.txt"}, {"a", "c"}},
     {"a.txt:a.txt", "b.txt:b.txt"},
     {row("a.txt", "b.txt", "失败"), row("a", "c.txt", "失败")},
     counts(0, 2) + kDetails + "a.txt -> b.txt：目标已存在\na.txt：原名称重复出现在任务中"},
    {"a new name that an entry outside the rules has is refused",
     {"a.txt", "b.txt"},
     {{"a.txt", "b.txt"}},
     {"a.txt:a.txt", "b.txt:b.txt"},
     {row("a.txt", "b.txt", "失败")},
     counts(0, 1) + kDetails + "a.txt -> b.txt：目标已存在"},
    {"an invalid new name is refused by the engine",
     {"a.txt"},
     {{"a.txt", "a:b"}},
     {"a.txt:a.txt"},
     {row("a.txt", "a:b", "失败")},
     counts(0, 1) + kDetails + "a.txt -> a:b：名称包含非法字符：:"},
    {"an empty new name is refused rather than becoming a bare extension",
     {"IMG_001.jpg"},
     {{"IMG_001", " "}},
     {"IMG_001.jpg:IMG_001.jpg"},
     {row("IMG_001", "", "失败")},
     counts(0, 1) + kDetails + "IMG_001.jpg -> ：名称不能为空"},
    {"an entry whose name holds the arrow still gets its own reason",
     {"x -> y.txt"},
     {{"x -> y.txt", "bad|name"}},
     {"x -> y.txt:x -> y.txt"},
     {row("x -> y.txt", "bad|name", "失败")},
     counts(0, 1) + kDetails + "x -> y.txt -> bad|name：名称包含非法字符：|"},
};

class RunRules : public WorkbookPageTest, public ::testing::WithParamInterface<RunCase> {};

// Even when rules fail, the run ends in an information box with a summary; warnings are kept for
// runs that never start.
TEST_P(RunRules, RenamesInPlaceMarksEveryRowAndSummarises) {
    const auto& c = GetParam();
    TempFolder folder;
    for (const auto& entry : c.layout) folder.add(entry);
    import_rules(c.rules);
    page->set_folder(q(folder.path()));
    forget_boxes();

    click("开始重命名");
    // The content half of the snapshot proves which file moved where. In the exchange case the
    // names alone would look the same before and after.
    EXPECT_EQ(folder.snapshot(), c.folder_after);
    EXPECT_EQ(table(), c.table);
    EXPECT_EQ(boxes(), (std::vector<QString>{box("information", "结果", c.summary)}));
    // The run uses up no rules: failed and repeated ones are still held, so the same set can be
    // started again.
    EXPECT_EQ(page->rules()->size(), c.rules.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, RunRules, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return case_name(info.param.name); });

// A folder path that is set but does not exist is not refused up front. The run goes ahead, finds
// no entries and reports each rule as not found.
TEST_F(WorkbookPageTest, AFolderThatDoesNotExistLeavesEveryRuleNotFound) {
    TempFolder folder;
    import_rules({{"a.txt", "b.txt"}, {"c", "d"}});
    page->set_folder(q(folder / "missing"));
    forget_boxes();

    click("开始重命名");
    EXPECT_EQ(table(), (std::vector<std::vector<QString>>{row("a.txt", "b.txt", "未找到"), row("c", "d", "未找到")}));
    EXPECT_EQ(boxes(),
              (std::vector<QString>{box("information", "结果", counts(0, 2) + kDetails + "未找到：a.txt\n未找到：c")}));
    EXPECT_EQ(page->success(), 0);
    EXPECT_EQ(page->fail(), 2);
    EXPECT_EQ(page->failed_list(), (std::vector<std::string>{"未找到：a.txt", "未找到：c"}));
}

// Rules m1 to m12 match nothing and m1 comes a second time, making 13 failures with 12 distinct
// lines. The box lists ten of them and says 12 - 10 = 2 are not shown. The a.txt rule supplies the
// one success.
TEST_F(WorkbookPageTest, DetailsShowTheFirstTenDistinctFailuresAndCountTheRest) {
    TempFolder folder({"a.txt"});
    WorkbookRows rules;
    QString details;
    for (int i = 1; i <= 12; ++i) {
        rules.push_back({"m" + std::to_string(i), "x"});
        // The newline goes before each line except the first, so the expected text has none at its
        // end, where the "not shown" line brings its own.
        if (i <= 10) details += QString(i > 1 ? "\n" : "") + QString("未找到：m%1").arg(i);
    }
    rules.push_back({"m1", "y"});
    rules.push_back({"a.txt", "b.txt"});
    import_rules(rules);
    page->set_folder(q(folder.path()));
    forget_boxes();

    click("开始重命名");
    EXPECT_EQ(boxes(), (std::vector<QString>{
                           box("information", "结果", counts(1, 13) + kDetails + details + "\n... 还有 2 条未显示")}));
    // failed_list keeps the repeated m1 line, hence 13 entries; duplicates are removed just for
    // the box.
    EXPECT_EQ(page->failed_list().size(), 13u);
    save_screenshot("workbook_page_after_run");
}

TEST_F(WorkbookPageTest, StartingAgainAppliesTheSameRulesToTheFolderAsItIsNow) {
    TempFolder folder({"IMG_001.jpg"});
    // The second rule's original name is a prefix of what the first one produces, so it can match
    // on the second run but not on the first.
    import_rules({{"IMG_001", "holiday"}, {"holiday", "trip"}});
    page->set_folder(q(folder.path()));

    click("开始重命名");
    // The second rule ran against the folder as it was before the run: no entry began with "holiday" yet.
    EXPECT_EQ(table(), (std::vector<std::vector<QString>>{row("IMG_001", "holiday.jpg", "成功"),
                                                          row("holiday", "trip", "未找到")}));
    forget_boxes();

    click("开始重命名");
    // The second run finds holiday.jpg by the prefix "holiday" and completes "trip" to trip.jpg.
    // The content is still IMG_001.jpg, the name the file had before either run.
    EXPECT_EQ(folder.snapshot(), (std::vector<std::string>{"trip.jpg:IMG_001.jpg"}));
    // The first row is back to "holiday" after showing "holiday.jpg": the extension is worked out
    // anew from the loaded rule on each run and is not written into the rule.
    EXPECT_EQ(table(), (std::vector<std::vector<QString>>{row("IMG_001", "holiday", "未找到"),
                                                          row("holiday", "trip.jpg", "成功")}));
    EXPECT_EQ(boxes(), (std::vector<QString>{box("information", "结果", counts(1, 1) + kDetails + "未找到：IMG_001")}));
    // The counts belong to the latest run; added up over both they would be 2 and 2.
    EXPECT_EQ(page->success(), 1);
    EXPECT_EQ(page->fail(), 1);
}

// The run leaves two rows marked as succeeded. The new load must replace them with one pending row
// and carry over no earlier status.
TEST_F(WorkbookPageTest, ALoadAfterARunShowsTheNewRulesAsPending) {
    TempFolder folder({"a.txt", "c.txt"});
    import_rules({{"a.txt", "b.txt"}, {"c.txt", "d.txt"}});
    page->set_folder(q(folder.path()));
    click("开始重命名");
    ASSERT_EQ(page->success(), 2);

    import_rules({{"b.txt", "a.txt"}}, WorkbookProducer::openpyxl, "back.xlsx");
    EXPECT_EQ(table(), (std::vector<std::vector<QString>>{row("b.txt", "a.txt", "等待中")}));
}

}  // namespace

TEST_F(WorkbookPageTest, TheLastRunCanBeUndoneAndItsRowsWaitAgain) {
    TempFolder folder({"a.txt", "b.txt", "c.txt"});
    // The first two rules exchange names, the third is a plain rename and the fourth matches
    // nothing. Undo thus has to reverse a swap and pass over a rule that renamed nothing.
    import_rules({{"a.txt", "b.txt"}, {"b.txt", "a.txt"}, {"c.txt", "d.txt"}, {"gone.txt", "x.txt"}});
    page->set_folder(q(folder.path()));
    // Kept from before the run so that undo can be checked against the whole table, new names and
    // statuses included.
    const auto pending = table();
    QPushButton* undo = page->findChild<QPushButton*>("t3_undo");
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled());
    click("开始重命名");
    ASSERT_TRUE(undo->isEnabled());
    forget_boxes();

    click("撤销上次重命名");
    // Three entries were renamed, so three are restored. The rule that was not found counts
    // neither as a success nor as a failure here.
    EXPECT_EQ(boxes(), (std::vector<QString>{box("information", "完成", "已撤销：成功 3 个，失败 0 个。")}));
    EXPECT_EQ(folder.snapshot(), (std::vector<std::string>{"a.txt:a.txt", "b.txt:b.txt", "c.txt:c.txt"}));
    EXPECT_EQ(table(), pending);
    // One run can be undone once; the button stays disabled until there is something to undo
    // again.
    EXPECT_FALSE(undo->isEnabled());
}

// The three rules give one refused rename, one name not found and one success, in that order. The
// tooltips use the same wording as the failure lines in the summary.
TEST_F(WorkbookPageTest, AFailedRowCarriesItsReasonAsTheStatusTooltip) {
    TempFolder folder({"a.txt", "taken.txt", "c.txt"});
    import_rules({{"a.txt", "taken.txt"}, {"missing", "x"}, {"c.txt", "d.txt"}});
    page->set_folder(q(folder.path()));
    click("开始重命名");
    EXPECT_EQ(status_tooltips(), (std::vector<QString>{"a.txt -> taken.txt：目标已存在", "未找到：missing", ""}))
        << "a row that succeeded has nothing to explain";
    const auto* model = tree()->model();
    // Row 0 failed and so has a reason to show, which makes it the row where a tooltip on a wrong
    // column would be noticed. An invalid QVariant means that the model offers no tooltip there.
    for (int column = 0; column < model->columnCount(); ++column) {
        if (column == RuleTableModel::status_column) continue;
        EXPECT_EQ(model->index(0, column).data(Qt::ToolTipRole), QVariant()) << "only the status cell explains";
    }
}
