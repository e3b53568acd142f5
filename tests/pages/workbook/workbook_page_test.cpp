/*
 * Drives the workbook page through its widgets and checks the table, path fields, message boxes
 * and counters that result. Rules come in through import_rules, which uses up one picker and
 * returns the path of the workbook it loaded. The dialogs object plays the part of the user:
 * pickers take the answers queued in it, and it records the pickers and boxes shown. Those records
 * pile up during a test, so forget_boxes is called after the set-up to leave just the boxes of the
 * step being checked. The LoadRules cases cover successful loads; the plain tests cover layout,
 * cancelling, refused files, clearing and picker start paths.
 */
#include <gtest/gtest.h>

#include <utility>

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>
#include <QTreeView>

#include "pages/workbook/rule_table_model.h"
#include "tests/pages/workbook/case_name.h"
#include "tests/pages/workbook/page_fixture.h"

namespace {

// Compared as the whole box text, unlike other load failures, where just the prefix is fixed.
const QString kTwoColumns = "Excel文件至少需要两列（原文件名、新文件名）。";

TEST_F(WorkbookPageTest, BuildsTheThirdPageWithItsNamedWidgetsInTheirStartState) {
    EXPECT_EQ(app.nb->tabText(2), "Excel 批量重命名");
    EXPECT_EQ(app.nb->widget(2), page);
    EXPECT_NE(page->findChild<QLineEdit*>("t3_entry_folder"), nullptr);
    EXPECT_NE(page->findChild<QLineEdit*>("t3_entry_excel"), nullptr);
    EXPECT_NE(page->findChild<QTreeView*>("t3_tree"), nullptr);

    // The titles are compared as an ordered list, so adding, renaming or reordering a group box
    // fails here. The layout test relies on the same order when it indexes the groups by position.
    std::vector<QString> titles;
    for (const auto* group : page->findChildren<QGroupBox*>()) titles.push_back(group->title());
    EXPECT_EQ(titles, (std::vector<QString>{"目标文件夹（可拖入）", "Excel 文件（前两列：原文件名、新文件名，可拖入）",
                                            "重命名预览"}));
    for (const QString text : {"浏览...", "导入...", "清除", "开始重命名"}) {
        SCOPED_TRACE(text.toStdString());
        // ASSERT rather than EXPECT: a missing button would otherwise be dereferenced on the next
        // line.
        ASSERT_NE(button(text), nullptr);
        EXPECT_EQ(button(text)->accessibleName(), text);
    }

    const auto* model = tree()->model();
    ASSERT_EQ(model->columnCount(), 4);
    // The three arrays run in parallel by column index; a new column needs an entry in each, as
    // well as a new count in the assertion above. The ids are read from the header under
    // Qt::UserRole, apart from the visible heading.
    const QString headings[] = {"原文件名", "新文件名", "匹配项", "状态"};
    const QString ids[] = {"original", "new", "match", "status"};
    const int widths[] = {200, 200, 250, 210};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), headings[c]);
        EXPECT_EQ(model->headerData(c, Qt::Horizontal, Qt::UserRole).toString(), ids[c]);
        EXPECT_EQ(tree()->columnWidth(c), widths[c]);
    }
    EXPECT_FALSE(tree()->isHeaderHidden());
    EXPECT_FALSE(tree()->rootIsDecorated());
    EXPECT_EQ(tree()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Before a load, rules() is a null pointer rather than an empty list. Tests further down use
    // that to tell "nothing loaded" from "loaded".
    EXPECT_EQ(page->folder(), "");
    EXPECT_EQ(page->excel(), "");
    EXPECT_EQ(page->rules(), nullptr);
    EXPECT_EQ(page->success(), 0);
    EXPECT_EQ(page->fail(), 0);
    EXPECT_TRUE(page->failed_list().empty());
    EXPECT_EQ(model->rowCount(), 0);
}

// Geometry is meaningful once the window is shown, the page is the current tab and the pending
// layout events have run, so those steps come before the first measurement.
TEST_F(WorkbookPageTest, LaysOutPathGroupsPreviewAndButtonsWithTheirSpacing) {
    window.show();
    app.nb->setCurrentWidget(page);
    window.resize(1000, 900);
    QApplication::processEvents();

    const auto groups = page->findChildren<QGroupBox*>();
    ASSERT_EQ(groups.size(), 3);
    const QRect area = page->rect();
    const QRect folder = groups[0]->geometry();
    const QRect excel = groups[1]->geometry();
    const QRect preview = groups[2]->geometry();
    const QRect clear = button("清除")->geometry();
    const QRect start = button("开始重命名")->geometry();

    // QRect::right() and bottom() name the last pixel inside the rectangle. Two such edges can be
    // subtracted directly, but the gap between neighbours needs a further -1: a box ending at
    // pixel 105 and one starting at 118 have 118 - 105 - 1 = 12 pixels between them.
    for (const QRect& g : {folder, excel, preview}) {
        EXPECT_EQ(g.left(), 8);
        EXPECT_EQ(area.right() - g.right(), 8);
    }
    EXPECT_EQ(folder.top(), 6);
    EXPECT_EQ(excel.top() - folder.bottom() - 1, 12);
    EXPECT_EQ(preview.top() - excel.bottom() - 1, 14);
    EXPECT_EQ(start.top() - preview.bottom() - 1, 16);
    EXPECT_EQ(area.bottom() - start.bottom(), 8);
    EXPECT_EQ(area.right() - start.right(), 8);
    EXPECT_EQ(start.left() - clear.right() - 1, 6);
    // The preview takes the height the window gains; the column widths stay.
    EXPECT_GT(preview.height(), area.height() / 2);
    EXPECT_EQ(tree()->columnWidth(0), 200);
    EXPECT_EQ(tree()->columnWidth(3), 210);
    save_screenshot("workbook_page_empty");
}

// Rules are loaded first so that the test can show they survive: choosing a folder raises no box
// and leaves the row pending, and nothing is renamed until the start button is pressed.
TEST_F(WorkbookPageTest, PickingAFolderOnlySetsTheFolderField) {
    import_rules({{"a.txt", "b.txt"}});
    forget_boxes();

    // One queued answer serves one picker. The second click below finds the queue empty, which
    // counts as cancelling.
    dialogs->answers.push_back("/chosen/folder");
    click("浏览...");
    // The import already used picker 0, so the folder picker is entry 1. The size is asserted
    // before indexing.
    ASSERT_EQ(dialogs->pickers.size(), 2u);
    EXPECT_EQ(dialogs->pickers[1].kind, "folder");
    EXPECT_EQ(dialogs->pickers[1].title, "选择目标文件夹");
    EXPECT_EQ(page->folder(), "/chosen/folder");
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(table(), (std::vector<std::vector<QString>>{row("a.txt", "b.txt", "等待中")}));

    click("浏览...");  // cancelled
    EXPECT_EQ(page->folder(), "/chosen/folder");
}

TEST_F(WorkbookPageTest, CancellingTheWorkbookPickerOrTypingChangesNothing) {
    const auto path = import_rules({{"a.txt", "b.txt"}});
    forget_boxes();

    click("导入...");  // cancelled
    ASSERT_EQ(dialogs->pickers.size(), 2u);
    EXPECT_EQ(dialogs->pickers[1].kind, "file");
    EXPECT_EQ(dialogs->pickers[1].title, "选择Excel文件");
    EXPECT_EQ(dialogs->pickers[1].filter, "Excel files (*.xlsx *.xls *.csv *.tsv *.txt)");

    // Typed characters go to the end of the text already there, so the field becomes the loaded
    // path plus "x". The edited path no longer matches the loaded workbook, yet the rules stay:
    // editing the field alone neither loads nor unloads.
    QTest::keyClicks(entry_excel(), "x");
    QTest::keyClicks(entry_folder(), "/tmp");
    EXPECT_EQ(page->excel(), QString::fromStdString(path.string()) + "x");
    EXPECT_TRUE(boxes().empty());
    EXPECT_NE(page->rules(), nullptr);
    EXPECT_EQ(table(), (std::vector<std::vector<QString>>{row("a.txt", "b.txt", "等待中")}));
}

// One workbook to import and the table it must produce. A cell in rows may be std::nullopt,
// meaning the cell has no value, and producer picks which writer's flavour of file is made.
struct LoadCase {
    const char* name;
    WorkbookRows rows;
    WorkbookProducer producer;
    std::vector<std::vector<QString>> table;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name on failure
// instead of a raw byte dump. It has to stay in the same namespace as LoadCase.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

// Loading takes cells as they are: the tab in "\tb.txt" is still there in the table, because
// trimming happens in the run. A missing second cell still makes a rule, shown with an empty new
// name, and a heading row gets no special treatment.
const LoadCase kLoadCases[] = {
    {"three rows",
     {{"a.txt", "b.txt"}, {"c", "d"}, {"报告", "总结"}},
     WorkbookProducer::openpyxl,
     {row("a.txt", "b.txt", "等待中"), row("c", "d", "等待中"), row("报告", "总结", "等待中")}},
    {"three rows from xlsxwriter in constant memory mode",
     {{"a.txt", "b.txt"}, {"c", "d"}, {"e", "f"}},
     WorkbookProducer::xlsxwriter_constant_memory,
     {row("a.txt", "b.txt", "等待中"), row("c", "d", "等待中"), row("e", "f", "等待中")}},
    {"only the first two of five columns",
     {{"a", "b", "c", "d", "e"}, {"f", "g", "h", "i", "j"}},
     WorkbookProducer::openpyxl,
     {row("a", "b", "等待中"), row("f", "g", "等待中")}},
    {"a heading row is a rule like any other",
     {{"原文件名", "新文件名"}, {"a", "b"}},
     WorkbookProducer::openpyxl,
     {row("原文件名", "新文件名", "等待中"), row("a", "b", "等待中")}},
    {"cells are shown untrimmed",
     {{"  a.txt ", "\tb.txt"}},
     WorkbookProducer::openpyxl,
     {row("  a.txt ", "\tb.txt", "等待中")}},
    {"a row without a new name",
     {{"a", "b"}, {"c", std::nullopt}},
     WorkbookProducer::openpyxl,
     {row("a", "b", "等待中"), row("c", "", "等待中")}},
};

// WithParamInterface adds GetParam() to the existing fixture. TestWithParam would bring in a
// second testing::Test base beside the one the fixture already has.
class LoadRules : public WorkbookPageTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadRules, ShowsEveryRuleAsPendingAndSaysHowManyWereLoaded) {
    const auto& c = GetParam();
    const auto path = import_rules(c.rows, c.producer);

    EXPECT_EQ(page->excel(), QString::fromStdString(path.string()));
    EXPECT_EQ(table(), c.table);
    ASSERT_NE(page->rules(), nullptr);
    // The rule count, the table rows and the number in the message must agree; for the three-row
    // case each is 3.
    EXPECT_EQ(page->rules()->size(), c.table.size());
    EXPECT_EQ(
        boxes(),
        (std::vector<QString>{box("information", "成功", QString("已加载 %1 条重命名规则。").arg(c.table.size()))}));
}

// GoogleTest accepts just letters, digits and underscores in a generated test name, so the
// free-text name goes through case_name. The results must also be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Cases, LoadRules, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return case_name(info.param.name); });

// The first load is the longer one, so rows left over from it would show: three rows must become
// one, not four.
TEST_F(WorkbookPageTest, ASecondLoadReplacesEveryRow) {
    import_rules({{"a", "b"}, {"c", "d"}, {"e", "f"}});
    import_rules({{"x", "y"}}, WorkbookProducer::openpyxl, "second.xlsx");
    EXPECT_EQ(table(), (std::vector<std::vector<QString>>{row("x", "y", "等待中")}));
    EXPECT_EQ(page->rules()->size(), 1u);
}

TEST_F(WorkbookPageTest, RefusesASheetWithFewerThanTwoColumnsAndDropsTheRulesLoadedBefore) {
    // The first sheet has three rows of one column, the second has no cells at all. Both fall
    // under the same two-column message.
    const WorkbookRows sheets[] = {{{"a"}, {"b"}, {"c"}}, {}};
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.size());
        // A good workbook is loaded again on each turn. Without it, rules() would already be null
        // from the turn before and the check below would prove nothing.
        import_rules({{"old", "rule"}}, WorkbookProducer::openpyxl, "good.xlsx");
        forget_boxes();

        const auto path = import_rules(sheet, WorkbookProducer::openpyxl, "narrow.xlsx");
        EXPECT_EQ(boxes(), (std::vector<QString>{box("error", "错误", kTwoColumns)}));
        EXPECT_EQ(page->rules(), nullptr);
        EXPECT_TRUE(table().empty());
        // The field keeps the path of the refused file even though its rules were dropped.
        EXPECT_EQ(page->excel(), QString::fromStdString(path.string()));
    }
}

// Three ways for a load to fail before any columns can be counted: a file that is not a workbook,
// a folder with a workbook's name, and a path that does not exist.
TEST_F(WorkbookPageTest, AFailedLoadNamesTheReasonAndLeavesNoRules) {
    scratch.write("notes.xlsx", "just some text, not a workbook\n");
    // The trailing slash makes this entry a folder.
    scratch.add("folder.xlsx/");
    const std::string names[] = {"notes.xlsx", "folder.xlsx", "missing.xlsx"};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        import_rules({{"old", "rule"}}, WorkbookProducer::openpyxl, "good.xlsx");
        forget_boxes();

        import_file(scratch / name);
        ASSERT_EQ(dialogs->boxes.size(), 1u);
        EXPECT_EQ(dialogs->boxes[0].kind, "error");
        EXPECT_EQ(dialogs->boxes[0].title, "错误");
        // The wording after the prefix differs with the cause, so the test requires the prefix
        // plus at least one more character of reason.
        EXPECT_TRUE(dialogs->boxes[0].text.startsWith("加载Excel失败："));
        EXPECT_GT(dialogs->boxes[0].text.size(), QString("加载Excel失败：").size());
        EXPECT_EQ(page->rules(), nullptr);
        EXPECT_TRUE(table().empty());
        EXPECT_EQ(page->excel(), QString::fromStdString((scratch / name).string()));
    }
}

// The run before clearing renames a.txt and misses "gone", giving one success and one failure.
// Both counts being non-zero lets the test tell kept results from reset ones.
TEST_F(WorkbookPageTest, ClearEmptiesFieldsRulesAndTableButKeepsTheLastRunsResults) {
    TempFolder folder({"a.txt"});
    import_rules({{"a.txt", "b.txt"}, {"gone", "x"}});
    page->set_folder(QString::fromStdString(folder.path().string()));
    click("开始重命名");
    ASSERT_EQ(page->success(), 1);
    forget_boxes();

    click("清除");
    EXPECT_EQ(page->folder(), "");
    EXPECT_EQ(page->excel(), "");
    EXPECT_EQ(entry_folder()->text(), "");
    EXPECT_EQ(entry_excel()->text(), "");
    EXPECT_EQ(page->rules(), nullptr);
    EXPECT_TRUE(table().empty());
    EXPECT_EQ(page->success(), 1);
    EXPECT_EQ(page->fail(), 1);
    EXPECT_EQ(page->failed_list(), (std::vector<std::string>{"未找到：gone"}));
    EXPECT_TRUE(boxes().empty());

    // A further run stops at the folder check, which shows that the page itself works from the
    // emptied field.
    click("开始重命名");
    EXPECT_EQ(boxes(), (std::vector<QString>{box("warning", "警告", "请先选择目标文件夹")}));
}

}  // namespace

TEST_F(WorkbookPageTest, EnterInTheWorkbookFieldLoadsIt) {
    const auto path = scratch / "typed.xlsx";
    write_workbook(path, {{"a.txt", "b.txt"}, {"c", "d"}});
    entry_excel()->setText(QString::fromStdString(path.string()));
    // Setting the text does not load anything; the Return key sent next is what triggers the load.
    EXPECT_TRUE(table().empty());
    QTest::keyClick(entry_excel(), Qt::Key_Return);
    EXPECT_EQ(table(), (std::vector<std::vector<QString>>{row("a.txt", "b.txt", "等待中"), row("c", "d", "等待中")}));
    EXPECT_EQ(boxes(), (std::vector<QString>{box("information", "成功", "已加载 2 条重命名规则。")}));
}

// Each picker starts at its own field's path if that exists. The workbook picker otherwise falls
// back to the folder field, as with "gone.xlsx" below, while the folder picker passes no start
// path.
TEST_F(WorkbookPageTest, PickersOpenWhereTheFieldsPoint) {
    TempFolder folder;
    const QString folder_text = QString::fromStdString(folder.path().string());
    struct Case {
        const char* name;
        QString folder;
        QString excel;
        const char* button;
        QString start;
    };
    const QString workbook = QString::fromStdString((scratch / "rules.xlsx").string());
    // The file has to exist on disk, or the workbook case would take the folder fallback.
    write_workbook(scratch / "rules.xlsx", {{"a", "b"}});
    const Case cases[] = {
        {"folder picker in the folder named", folder_text, {}, "浏览...", folder_text},
        {"folder picker where no folder is named", QStringLiteral("/no/such/folder"), {}, "浏览...", {}},
        {"workbook picker at the workbook named", folder_text, workbook, "导入...", workbook},
        {"workbook picker in the folder when no workbook is named", folder_text, QStringLiteral("gone.xlsx"), "导入...",
         folder_text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page->set_folder(c.folder);
        page->set_excel(c.excel);
        click(QString::fromUtf8(c.button));  // cancelled
        // Pickers accumulate over the loop, so the latest one is at the back.
        EXPECT_EQ(dialogs->pickers.back().start, c.start);
    }
}

TEST_F(WorkbookPageTest, ChineseAndPlainCellsShareOneLineHeightAndBaseline) {
    // Set in one font, a row of plain ASCII and a row of Chinese text sit on the same line; set in a
    // Latin font with a Chinese fallback, the ASCII text would ride higher.
    const QFont font = tree()->font();
    // Lays the text out as a single line in the tree's font and returns both its ascent and its
    // height. QTextLayout requires createLine to be called between beginLayout and endLayout.
    const auto ascent_of = [&](const QString& text) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        return std::pair(line.ascent(), line.height());
    };
    EXPECT_EQ(ascent_of(QStringLiteral("IMG_0001.JPG")), ascent_of(QStringLiteral("旅行照片.JPG")));
    // The same comparison on real rows: the layout check above covers the font alone, this one
    // covers the heights the view gives them.
    import_rules({{"IMG_0001.JPG", "a.jpg"}, {"旅行照片.JPG", "b.jpg"}});
    EXPECT_EQ(tree()->visualRect(tree()->model()->index(0, 0)).height(),
              tree()->visualRect(tree()->model()->index(1, 0)).height());
}
