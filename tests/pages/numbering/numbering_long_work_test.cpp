// Long runs on the Numbering page: the progress dialog, cancel, a second click, and undo.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <QKeySequence>
#include <QLabel>

#include "tests/pages/numbering/numbering_page_fixture.h"
#include "tests/support/long_work.h"

using namespace std::chrono_literals;

namespace {

// The numbers have no leading zeros, so plain text order would put photo10.jpg before photo2.jpg.
std::vector<std::string> photo_names(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back("photo" + std::to_string(i) + ".jpg");
    return names;
}

}  // namespace

// Starts each test with sixty photos in the chosen folder and the prefix trip_ typed in, so a test
// only has to start a run.
class NumberingLongWork : public NumberingPageTest {
protected:
    NumberingLongWork() {
        for (const auto& name : photo_names(60)) dir.add(name);
        set_folder(dir.path());
        type(prefix_field(), "trip_");
    }

    QPushButton* undo_button() const { return named<QPushButton>("t1_undo"); }

    TempFolder dir;
};

TEST_F(NumberingLongWork, ShortRunsShowNoDialogAndLongOnesShowTheirProgress) {
    bool dialog_seen = false;
    QTimer watch;
    // The timer can fire only while start() handles events. The flag stays set once a dialog was
    // seen, so one that closes between two ticks and the check still counts.
    QObject::connect(&watch, &QTimer::timeout, [&] { dialog_seen = dialog_seen || shown_progress_dialog(); });
    watch.start(10);
    start();
    EXPECT_FALSE(dialog_seen);
    EXPECT_EQ(last_box(), "information|完成|处理完成：成功 60 个，失败 0 个。");

    SlowOperations slow(10ms);
    QString what;
    QString phase;
    QString count;
    // The texts are copied out while the run is going and checked after start() returns. If no
    // dialog is up at that moment they stay empty and the checks fail.
    after(500ms, [&] {
        if (QWidget* dialog = shown_progress_dialog()) {
            what = dialog->findChild<QLabel*>("progress_what")->text();
            phase = dialog->findChild<QLabel*>("progress_phase")->text();
            count = dialog->findChild<QLabel*>("progress_count")->text();
        }
    });
    type(prefix_field(), "day_");
    start();
    EXPECT_EQ(what, "正在重命名…");
    EXPECT_TRUE(phase.startsWith("正在")) << phase.toStdString();
    // Every item is checked, moved to its temporary name and then to its new one: three steps each.
    EXPECT_TRUE(count.endsWith(" / 180")) << count.toStdString();
    EXPECT_EQ(last_box(), "information|完成|处理完成：成功 60 个，失败 0 个。");
    EXPECT_EQ(dir.names().front(), "day_001.jpg");
}

TEST_F(NumberingLongWork, CancelBeforeTheFinalPassRenamesNothing) {
    const std::vector<std::string> before = dir.snapshot();
    SlowOperations slow(10ms);
    // The click has to land before the final pass, which is the last 60 of the 180 steps. If some
    // files already have temporary names by then, the equal snapshot shows that they were moved
    // back.
    after(400ms, [] { progress_cancel_button()->click(); });
    start();
    EXPECT_EQ(last_box(), "information|提示|已取消：没有任何项目被改名。");
    EXPECT_EQ(dir.snapshot(), before);
    EXPECT_FALSE(undo_button()->isEnabled());

    // The cancelled run left the folder as it was, so the random run is held to the same snapshot.
    after(400ms, [] { progress_cancel_button()->click(); });
    random();
    EXPECT_EQ(last_box(), "information|提示|已取消：没有任何项目被改名。");
    EXPECT_EQ(dir.snapshot(), before);
}

TEST_F(NumberingLongWork, OnceTheFinalPassHasBegunTheRunCompletes) {
    SlowOperations slow(10ms);
    QString button_text;
    // Watched rather than timed: on a busy machine the temporary pass may outlast any fixed delay.
    QTimer watch;
    // A disabled cancel button marks the final pass, so ticks before that return early. The timer
    // stops first so that this happens once. QPushButton::click() does nothing on a disabled
    // button, so the run goes on to its end. If the button is never seen disabled, button_text
    // stays empty and the test fails.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QPushButton* cancel = progress_cancel_button();
        if (!cancel || cancel->isEnabled()) return;
        watch.stop();
        button_text = cancel->text();
        cancel->click();
    });
    watch.start(10);
    start();
    EXPECT_EQ(button_text, "正在完成，无法取消");
    EXPECT_EQ(last_box(), "information|完成|处理完成：成功 60 个，失败 0 个。");
}

TEST_F(NumberingLongWork, ASecondClickDuringARunStartsNothing) {
    SlowOperations slow(5ms);
    after(100ms, [&] { QTest::mouseClick(push_button(QStringLiteral("开始重命名")), Qt::LeftButton); });
    after(450ms, [&] { QTest::mouseClick(push_button(QStringLiteral("随机重命名")), Qt::LeftButton); });
    start();
    // Handles events the clicks may have left queued, so a run they started late would still add a
    // second box before the count.
    QApplication::processEvents();
    EXPECT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dir.names().front(), "trip_001.jpg");
}

TEST_F(NumberingLongWork, AnUndoIsTitledAsOne) {
    start();
    // Created after the run, so only the undo is slowed enough to show its dialog.
    SlowOperations slow(10ms);
    QString what;
    after(500ms, [&] {
        if (QWidget* dialog = shown_progress_dialog()) what = dialog->windowTitle();
    });
    undo_button()->click();
    EXPECT_EQ(what, "正在撤销…");
    EXPECT_EQ(last_box(), "information|完成|已撤销：成功 60 个，失败 0 个。");
}

TEST_F(NumberingLongWork, TheLastRunCanBeUndoneByButtonOrCtrlZ) {
    const std::vector<std::string> before = dir.snapshot();
    EXPECT_FALSE(undo_button()->isEnabled());
    start();
    ASSERT_TRUE(undo_button()->isEnabled());
    undo_button()->click();
    EXPECT_EQ(last_box(), "information|完成|已撤销：成功 60 个，失败 0 个。");
    EXPECT_EQ(dir.snapshot(), before);
    // An undo cannot itself be undone: the button is off again until another run.
    EXPECT_FALSE(undo_button()->isEnabled());
    EXPECT_TRUE(preview().startsWith("photo1.jpg")) << preview().toStdString();

    random();
    ASSERT_TRUE(undo_button()->isEnabled());
    // The key sequence goes to the preview, so the shortcut has to work while that view has the
    // focus.
    preview_view()->setFocus();
    QTest::keySequence(preview_view(), QKeySequence::Undo);
    EXPECT_EQ(last_box(), "information|完成|已撤销：成功 60 个，失败 0 个。");
    EXPECT_EQ(dir.snapshot(), before);
}
