// The progress dialog on the real widgets (offscreen): its title names the kind of work, its count and
// bar show the same share at every report of a real rename, and its cancel button says what a cancel
// can still do.
#include "gui/progress_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "engine/rename/rename_engine.h"
#include "gui/work_progress.h"
#include "tests/support/temp_folder.h"

namespace {

// `names_phases` and `counts` tell whether the phase label and the count label are shown for this
// kind of work.
struct KindCase {
    WorkKind kind;
    const char* title;
    bool names_phases;
    bool counts;
};

// The kinds fall into three groups: those that go through phases show phase and count, those that
// handle items in one stage show the count alone, and the reading and checking kinds show neither.
// A phase without a count does not occur.
const KindCase kKinds[] = {
    {WorkKind::renaming, "正在重命名…", true, true},
    {WorkKind::undoing, "正在撤销…", true, true},
    {WorkKind::restoring, "正在恢复原名称…", true, true},
    {WorkKind::copying, "正在复制…", false, true},
    {WorkKind::reading_workbook, "正在读取工作簿…", false, false},
    {WorkKind::reading_record, "正在读取记录…", false, false},
    {WorkKind::checking_run, "正在检查…", false, false},
    {WorkKind::trashing, "正在移到回收站…", false, true},
    {WorkKind::exporting, "正在导出…", false, true},
};

// Finds a child by type and object name. ASSERT cannot be used in a function that returns a value,
// so a missing widget is recorded with its name and the null pointer is still returned.
template <typename W>
W* part(const QWidget& dialog, const char* name) {
    auto* widget = dialog.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

TEST(ProgressDialog, TheKindOfWorkNamesItAndSaysWhatItShows) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.title);
        WorkProgress progress;
        ProgressDialog dialog(nullptr, c.kind, progress);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(part<QLabel>(dialog, "progress_what")->text(), QString::fromUtf8(c.title));
        // The dialog is not shown in this test, so `isVisible` would be false for every child.
        // `isVisibleTo` tells whether the label would appear once the dialog does.
        EXPECT_EQ(part<QLabel>(dialog, "progress_phase")->isVisibleTo(&dialog), c.names_phases);
        if (c.names_phases) {
            // The label already carries the text of the checking phase before the first report
            // arrives.
            EXPECT_EQ(part<QLabel>(dialog, "progress_phase")->text(), "正在检查…");
        }
        EXPECT_EQ(part<QLabel>(dialog, "progress_count")->isVisibleTo(&dialog), c.counts);
        // Nothing reported yet: the bar only says that work goes on.
        EXPECT_EQ(part<QProgressBar>(dialog, "progress_bar")->maximum(), 0);
        EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    }
}

// `done` and `total` are read from the count's text and the other two numbers from the bar, so
// comparing them sets two widgets against each other.
struct Shown {
    std::size_t done;
    std::size_t total;
    int bar_value;
    int bar_maximum;
    QString phase;
};

// Splits a text such as "2000 / 10500" into 2000 and 10500. `value` gives an empty string for a
// missing part, which converts to 0, so a text of another form fails the checks without reading
// past the list.
Shown shown_by(const ProgressDialog& dialog) {
    const QStringList count = part<QLabel>(dialog, "progress_count")->text().split(QStringLiteral(" / "));
    EXPECT_EQ(count.size(), 2);
    const auto* bar = part<QProgressBar>(dialog, "progress_bar");
    return {count.value(0).toULongLong(), count.value(1).toULongLong(), bar->value(), bar->maximum(),
            part<QLabel>(dialog, "progress_phase")->text()};
}

// A real run on a real folder, the dialog refreshed at every report: the check refuses some pairs and an
// existing entry blocks others, so the phases have fewer and fewer items.
TEST(ProgressDialog, CountAndBarShowTheSameShareAndOnlyMoveForward) {
    TempFolder folder;
    std::vector<engine::RenamePair> pairs;
    for (int i = 0; i < 3500; ++i) {
        const std::string name = "f" + std::to_string(i) + ".txt";
        folder.add(name);
        // Of the 3500 pairs, 875 share the target same.txt, 291 aim at an entry that already
        // exists, and the other 2334 have a free name of their own.
        if (i % 4 == 0) {
            pairs.push_back({name, "same.txt"});
        } else if (i % 9 == 0) {
            folder.add("taken" + std::to_string(i));
            pairs.push_back({name, "taken" + std::to_string(i)});
        } else {
            pairs.push_back({name, "g" + std::to_string(i) + ".txt"});
        }
    }
    WorkProgress progress;
    ProgressDialog dialog(nullptr, WorkKind::renaming, progress);
    engine::RunOptions options = progress.run_options({});
    std::vector<Shown> seen;
    // The init-capture copies the callback that feeds `progress` before the new one replaces it;
    // calling `options.on_progress` from inside would recurse. The report has to be passed on
    // first, because `refresh` shows what `progress` holds.
    options.on_progress = [&, report = options.on_progress](const engine::RunProgress& p) {
        report(p);
        // While the folder is read there are no items to count yet.
        if (p.phase == engine::RunPhase::listing) return;
        dialog.refresh();
        seen.push_back(shown_by(dialog));
        EXPECT_EQ(seen.back().phase, QString::fromUtf8(phase_text(p.phase)));
    };
    const engine::RenameResult result = engine::execute_two_phase_rename(
        folder.path(), pairs, engine::ConflictMode::strict, engine::AutoSuffixMode::space_paren, options);
    // Without a refused pair the run would not exercise shrinking phases, and without enough
    // reports the loop below would prove little. The size check also guards `seen.back()`.
    ASSERT_GT(result.fail, 0);
    ASSERT_GT(seen.size(), 8u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE("report " + std::to_string(i));
        const Shown& s = seen[i];
        EXPECT_EQ(static_cast<std::size_t>(s.bar_maximum), s.total);
        EXPECT_EQ(static_cast<std::size_t>(s.bar_value), s.done);
        if (i == 0) continue;
        const Shown& before = seen[i - 1];
        EXPECT_GE(s.done, before.done);
        // Shares are compared by cross multiplication, so the total may shrink: 100 of 300
        // followed by 100 of 250 passes, as 100 * 300 is not less than 100 * 250.
        EXPECT_GE(s.done * before.total, before.done * s.total);
    }
    EXPECT_EQ(seen.back().done, seen.back().total);
}

TEST(ProgressDialog, TheCancelButtonSaysWhatACancelCanStillDo) {
    WorkProgress progress;
    ProgressDialog dialog(nullptr, WorkKind::renaming, progress);
    auto* cancel = part<QPushButton>(dialog, "progress_cancel");
    EXPECT_EQ(cancel->text(), "取消");
    EXPECT_TRUE(cancel->isEnabled());
    // The click alone must set the request, change the text and disable the button: no `refresh`
    // follows it here.
    cancel->click();
    EXPECT_TRUE(progress.cancel_requested());
    EXPECT_EQ(cancel->text(), "正在取消…");
    EXPECT_FALSE(cancel->isEnabled());

    WorkProgress finishing;
    ProgressDialog final_pass(nullptr, WorkKind::undoing, finishing);
    // Feeds the report by hand, with no engine run. The callback reaches `finishing` although the
    // options it came from are a temporary, and the button changes only after the `refresh` below.
    finishing.run_options({}).on_progress({engine::RunPhase::moving_to_final, 0, 10});
    final_pass.refresh();
    auto* no_cancel = part<QPushButton>(final_pass, "progress_cancel");
    EXPECT_EQ(no_cancel->text(), "正在完成，无法取消");
    EXPECT_FALSE(no_cancel->isEnabled());
    // Goes through the base class, where `reject` is public; being virtual, it still runs the
    // dialog's own version. Escape takes this path too, so it must not ask for a cancel once the
    // final pass has begun.
    static_cast<QDialog&>(final_pass).reject();
    EXPECT_FALSE(finishing.cancel_requested());
}

}  // namespace
