/*
 * Checks the forecast the page shows for its rules: which entry each one matches in the named
 * folder and what a run would do with it. Tests load rules, name a folder and read the match,
 * status and tooltip columns, then often run the rules to compare. Typing in the folder field only
 * starts a timer, while Enter, a picked folder, a drop, a load or an undo forecasts without that
 * pause. Forecasts arrive later through the event loop, so a test must wait for matches_shown or
 * go through await_matches before it reads the table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "tests/pages/workbook/case_name.h"
#include "tests/pages/workbook/page_fixture.h"
#include "tests/support/qt_paths.h"

namespace {

// Replaces the field's text the way a user does: select all, then type, one key at a time.
void type(QLineEdit* field, const QString& text) {
    field->selectAll();
    // Delete clears the selection first, so typing an empty text still empties the field through a
    // key press.
    QTest::keyClick(field, Qt::Key_Delete);
    // The field inserts the event's text, so characters without a key code of their own, such as
    // Chinese ones, can be typed too.
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A drag entering the field and then the drop, as the platform delivers them.
void drop_folder_on(QWidget* field, const std::filesystem::path& folder) {
    // The data can live on the stack because sendEvent returns only after the event has been
    // handled.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(q(folder))});
    const QPoint at = field->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    // A widget that refuses the drag gets no drop from the platform, so none is sent here either.
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
}

// The status a row gets from the run, given the status foreseen for it.
QString run_status_of(const QString& foreseen) {
    // Only a missing entry has a run status of its own. Every other foreseen failure, such as
    // 将失败：目标名称重复, becomes a plain 失败, and its reason stays in the tooltip.
    if (foreseen == "等待中") return "成功";
    if (foreseen == "将失败：未找到") return "未找到";
    return "失败";
}

class WorkbookMatchTest : public WorkbookPageTest {
protected:
    QTimer* match_timer() const { return page->findChild<QTimer*>("t3_match_timer"); }
    // Return asks for the forecast at once, so no typing pause has to be simulated.
    void enter_folder(const std::filesystem::path& folder) {
        entry_folder()->setText(q(folder));
        await_matches([&] { QTest::keyClick(entry_folder(), Qt::Key_Return); });
    }
    std::vector<QString> statuses() const {
        std::vector<QString> out;
        for (const auto& cells : table()) out.push_back(cells[2]);
        return out;
    }
};

// The last three lists run parallel to the rules: item i is what the table shows for rule i, with
// an empty tooltip where no failure is foreseen.
struct MatchCase {
    const char* name;
    std::vector<std::string> layout;
    WorkbookRows rules;
    std::vector<QString> matches;
    std::vector<QString> statuses;
    std::vector<QString> tooltips;
};

void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.name; }

// A whole name wins over a base name, and a base name over a beginning: IMG_0001 takes
// IMG_0001.JPG although IMG_0001 (2).JPG also begins with it. When two rules clash, the first
// keeps 等待中 and the later one fails: a.TXT and A.txt differ only in case, so the second is refused
// as a duplicate.
const MatchCase kMatchCases[] = {
    {"whole name, base, beginning and no entry",
     {"a.txt", "IMG_0001 (2).JPG", "IMG_0001.JPG", "报告2020.docx"},
     {{"a.txt", "b.txt"}, {"IMG_0001", "trip"}, {"报告", "总结"}, {"gone", "x"}},
     {"a.txt", "IMG_0001.JPG（同名不同扩展名）", "报告2020.docx（按前缀匹配）", "未找到"},
     {"等待中", "等待中", "等待中", "将失败：未找到"},
     {"", "", "", "未找到：gone"}},
    {"two rules on one entry",
     {"IMG_001.jpg"},
     {{"IMG", "x"}, {"IMG_0", "y"}},
     {"IMG_001.jpg（按前缀匹配）", "IMG_001.jpg（按前缀匹配）"},
     {"等待中", "将失败：原名称重复出现在任务中"},
     {"", "IMG_001.jpg：原名称重复出现在任务中"}},
    {"two new names equal by their key",
     {"a.txt", "b.txt"},
     {{"a.txt", "a.TXT"}, {"b.txt", "A.txt"}},
     {"a.txt", "b.txt"},
     {"等待中", "将失败：目标名称重复"},
     {"", "b.txt -> A.txt：目标名称重复"}},
    {"a new name an entry outside the rules holds",
     {"a.txt", "taken.txt", "c.txt"},
     {{"a.txt", "taken.txt"}, {"c.txt", "d.txt"}},
     {"a.txt", "c.txt"},
     {"将失败：目标已存在", "等待中"},
     {"a.txt -> taken.txt：目标已存在", ""}},
    {"an invalid new name",
     {"a.txt"},
     {{"a.txt", "a:b"}},
     {"a.txt"},
     {"将失败：名称包含非法字符：:"},
     {"a.txt -> a:b：名称包含非法字符：:"}},
};

class ForecastOnThePage : public WorkbookMatchTest, public ::testing::WithParamInterface<MatchCase> {};

// Before the run the table says what each rule matches and what the run will do with it; the run then
// does exactly that, and the match column goes on saying what each rule matched.
TEST_P(ForecastOnThePage, ShowsWhatTheRunThenDoes) {
    const auto& c = GetParam();
    TempFolder folder;
    for (const auto& entry : c.layout) folder.add(entry);
    import_rules(c.rules);
    // One empty string per rule is expected, not an empty list: the rows are there, with nothing
    // in the match column.
    EXPECT_EQ(matches(), std::vector<QString>(c.rules.size())) << "nothing matches before a folder is named";
    enter_folder(folder.path());

    EXPECT_EQ(matches(), c.matches);
    EXPECT_EQ(statuses(), c.statuses);
    EXPECT_EQ(status_tooltips(), c.tooltips);
    save_screenshot(QString::fromStdString("workbook_page_forecast_" + case_name(c.name)));

    click("开始重命名");
    // The run has renamed the matched entries by now, so this would fail if the column were worked
    // out again from the folder.
    EXPECT_EQ(matches(), c.matches);
    std::vector<QString> run_statuses;
    for (const auto& foreseen : c.statuses) run_statuses.push_back(run_status_of(foreseen));
    EXPECT_EQ(statuses(), run_statuses);
    // The tooltips must be the same before and after the run, so the forecast has to word a
    // failure exactly as the run does.
    EXPECT_EQ(status_tooltips(), c.tooltips);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForecastOnThePage, ::testing::ValuesIn(kMatchCases),
                         [](const auto& info) { return case_name(info.param.name); });

TEST_F(WorkbookMatchTest, TheMatchesFollowTheFolderFieldOnceTypingPauses) {
    // The folders are chosen so that both rows differ between them; matches left over from the
    // other folder cannot pass for the right ones.
    TempFolder a({"a.txt", "b_old.txt"});
    TempFolder b({"b.png"});
    import_rules({{"a", "x"}, {"b", "y"}});
    QTimer* timer = match_timer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 200);
    // The pause in typing, without waiting for it: the pending forecast starts as its timer would start it.
    const auto pause = [&] {
        ASSERT_TRUE(timer->isActive()) << "no forecast pending";
        // Emits the timer's signal directly, which does not stop the timer itself; the check after
        // each step covers that none is left running.
        await_matches([&] { QMetaObject::invokeMethod(timer, "timeout"); });
    };

    const std::vector<QString> in_a = {"a.txt（同名不同扩展名）", "b_old.txt（按前缀匹配）"};
    const std::vector<QString> in_b = {"未找到", "b.png（同名不同扩展名）"};
    // When waits_for_pause is set, the step must leave the old matches showing and a forecast
    // pending; otherwise act itself waits for the new matches.
    struct Step {
        const char* name;
        std::function<void()> act;
        bool waits_for_pause;
        std::vector<QString> matches;
    };
    // The order matters: each step expects other matches than the one before it, so a step that
    // did nothing would be noticed.
    const std::vector<Step> steps = {
        {"a folder typed", [&] { type(entry_folder(), q(a.path())); }, true, in_a},
        {"another folder typed", [&] { type(entry_folder(), q(b.path())); }, true, in_b},
        {"a path that is no folder", [&] { type(entry_folder(), q(b / "x")); }, true, {"未找到", "未找到"}},
        {"Enter",
         [&] {
             entry_folder()->setText(q(a.path()));
             await_matches([&] { QTest::keyClick(entry_folder(), Qt::Key_Return); });
         },
         false, in_a},
        {"a folder picked",
         [&] {
             // The picker's answer has to be queued before the click that opens the picker.
             dialogs->answers.push_back(q(b.path()));
             await_matches([&] { click("浏览..."); });
         },
         false, in_b},
        {"a folder dropped", [&] { await_matches([&] { drop_folder_on(entry_folder(), a.path()); }); }, false, in_a},
        {"the field emptied", [&] { type(entry_folder(), {}); }, true, {"", ""}},
    };
    std::vector<QString> shown = matches();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        if (step.waits_for_pause) {
            EXPECT_EQ(matches(), shown) << "forecast before the typing paused";
            pause();
        }
        EXPECT_EQ(matches(), step.matches);
        EXPECT_FALSE(timer->isActive());
        shown = matches();
    }
    // The one box comes from import_rules; even the path that is no folder must be forecast
    // without a message.
    EXPECT_EQ(dialogs->boxes.size(), 1u) << "only the load said something";
}

TEST_F(WorkbookMatchTest, ALoadShowsTheNewRulesWithFreshMatches) {
    TempFolder folder({"a.txt", "IMG_001.jpg"});
    import_rules({{"a.txt", "b.txt"}});
    enter_folder(folder.path());
    ASSERT_EQ(matches(), (std::vector<QString>{"a.txt"}));

    // The folder is already named, so the load has to start the forecast by itself; no key is
    // pressed here.
    await_matches([&] { import_rules({{"IMG", "x"}, {"a", "y"}}, WorkbookProducer::openpyxl, "second.xlsx"); });
    EXPECT_EQ(matches(), (std::vector<QString>{"IMG_001.jpg（按前缀匹配）", "a.txt（同名不同扩展名）"}));
    EXPECT_EQ(table(), (std::vector<std::vector<QString>>{row("IMG", "x", "等待中"), row("a", "y", "等待中")}));
}

TEST_F(WorkbookMatchTest, AfterARunTheFolderFieldAndAnUndoForeseeAfresh) {
    TempFolder folder({"IMG_001.jpg"});
    import_rules({{"IMG_001", "holiday"}});
    enter_folder(folder.path());
    const std::vector<QString> before_run = {"IMG_001.jpg（同名不同扩展名）"};
    ASSERT_EQ(matches(), before_run);

    click("开始重命名");
    ASSERT_EQ(folder.names(), (std::vector<std::string>{"holiday.jpg"}));
    EXPECT_EQ(matches(), before_run);
    // The rule matched by base name, so the run kept the extension and the row shows holiday.jpg.
    // The next forecast puts the rule's own holiday back.
    EXPECT_EQ(table(), (std::vector<std::vector<QString>>{row("IMG_001", "holiday.jpg", "成功")}));

    // The same rules against the folder as the run left it: the entry is gone under its old name.
    await_matches([&] { QTest::keyClick(entry_folder(), Qt::Key_Return); });
    EXPECT_EQ(matches(), (std::vector<QString>{"未找到"}));
    EXPECT_EQ(table(), (std::vector<std::vector<QString>>{row("IMG_001", "holiday", "将失败：未找到")}));

    // The undo must start a forecast on its own; without one this wait would not see the entry
    // found again.
    await_matches([&] { click("撤销上次重命名"); });
    ASSERT_EQ(folder.names(), (std::vector<std::string>{"IMG_001.jpg"}));
    EXPECT_EQ(matches(), before_run);
    EXPECT_EQ(table(), (std::vector<std::vector<QString>>{row("IMG_001", "holiday", "等待中")}));
}

// A forecast asked for while another is computed supersedes it: only the newer one ever shows.
TEST_F(WorkbookMatchTest, OnlyTheNewestForecastShows) {
    TempFolder a({"a.txt"});
    TempFolder b({"a.png"});
    import_rules({{"a", "x"}});
    QSignalSpy shown(page, &WorkbookPage::matches_shown);
    entry_folder()->setText(q(a.path()));
    // Not wrapped in await_matches: waiting here would let the first forecast finish before the
    // second is asked for.
    QTest::keyClick(entry_folder(), Qt::Key_Return);
    entry_folder()->setText(q(b.path()));
    QTest::keyClick(entry_folder(), Qt::Key_Return);
    ASSERT_TRUE(shown.wait(30'000));
    EXPECT_EQ(matches(), (std::vector<QString>{"a.png（同名不同扩展名）"}));
    // A count of 2 would mean that the superseded forecast had shown as well.
    EXPECT_EQ(shown.count(), 1);
}

// A run forgets the forecast asked for before it: what shows next is foreseen in the folder it left.
TEST_F(WorkbookMatchTest, ARunDropsTheForecastsPendingBeforeIt) {
    TempFolder folder({"a.txt"});
    import_rules({{"a.txt", "b.txt"}});
    type(entry_folder(), q(folder.path()));
    ASSERT_TRUE(match_timer()->isActive());
    click("开始重命名");
    EXPECT_FALSE(match_timer()->isActive());
    ASSERT_EQ(folder.names(), (std::vector<std::string>{"b.txt"}));

    // Created after the first run, so it counts only what shows from here on.
    QSignalSpy shown(page, &WorkbookPage::matches_shown);
    QTest::keyClick(entry_folder(), Qt::Key_Return);  // asked for before the run
    click("开始重命名");
    // The plain 未找到 is the run's own status; a forecast would have written 将失败：未找到 over it.
    EXPECT_EQ(table(), (std::vector<std::vector<QString>>{row("a.txt", "b.txt", "未找到")}));
    QTest::keyClick(entry_folder(), Qt::Key_Return);
    // The signal may already have come, and wait() would then look for a further one until it
    // timed out.
    if (shown.isEmpty()) {
        ASSERT_TRUE(shown.wait(30'000));
    }
    EXPECT_EQ(shown.count(), 1) << "a forecast from before the run showed";
    EXPECT_EQ(table(), (std::vector<std::vector<QString>>{row("a.txt", "b.txt", "将失败：未找到")}));
}

// The forecast changes cells, not rows: a view far down a long table stays where it is.
TEST_F(WorkbookMatchTest, AForecastKeepsTheViewWhereItWas) {
    TempFolder folder({"a.txt"});
    WorkbookRows rules;
    // No entry begins with r, so all 300 rows change to 未找到 and the table is long enough to
    // scroll.
    for (int i = 0; i < 300; ++i) rules.push_back({"r" + std::to_string(i), "n" + std::to_string(i)});
    import_rules(rules);
    // The page must be shown and laid out before the scroll bar has a range.
    window.show();
    app.nb->setCurrentWidget(page);
    QApplication::processEvents();
    tree()->scrollToBottom();
    const int scrolled = tree()->verticalScrollBar()->value();
    // With nothing to scroll, the comparison at the end would be 0 with 0 and prove nothing.
    ASSERT_GT(scrolled, 0);
    // A model reset would make the view rebuild its rows, so the forecast must update cells
    // without one.
    QSignalSpy resets(tree()->model(), &QAbstractItemModel::modelReset);

    enter_folder(folder.path());
    EXPECT_EQ(matches().back(), "未找到");
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(tree()->verticalScrollBar()->value(), scrolled);
}

}  // namespace
