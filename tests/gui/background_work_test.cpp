// Long work off the GUI thread, on the real widgets (offscreen): the progress dialog comes only for work
// that lasts, the event loop keeps turning, cancel reaches the work, and input meant for the window is
// dropped meanwhile. Input is sent both to widgets and, as the window system delivers it, to the QWindow
// of the window it is meant for.
#include "gui/background_work.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "tests/support/long_work.h"

namespace {

using namespace std::chrono_literals;

// Work of `steps` steps of `step` each, reporting as it goes; stops early when cancelled.
int stepping_work(WorkProgress& progress, int steps, std::chrono::milliseconds step) {
    int done = 0;
    for (; done < steps && !progress.cancel_requested(); ++done) {
        progress.report(static_cast<std::size_t>(done), static_cast<std::size_t>(steps));
        std::this_thread::sleep_for(step);
    }
    return done;
}

// Where `widget` lies in its window, as the window system gives a click's position.
QPoint centre_in_window(const QWidget* widget) { return widget->mapTo(widget->window(), widget->rect().center()); }

// What the window system delivers to the dialog's QWindow: a click, a key, the title bar's close button.
struct WindowInput {
    const char* name;
    std::function<void(QWindow*, QPushButton* cancel)> deliver;
};

const WindowInput kDialogInputs[] = {
    {"a click on 取消",
     [](QWindow* window, QPushButton* cancel) {
         QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre_in_window(cancel));
     }},
    {"Esc", [](QWindow* window, QPushButton*) { QTest::keyClick(window, Qt::Key_Escape); }},
    {"Space on the focused 取消",
     [](QWindow* window, QPushButton* cancel) {
         ASSERT_TRUE(cancel->hasFocus());
         QTest::keyClick(window, Qt::Key_Space);
     }},
    {"the title bar's close button",
     [](QWindow* window, QPushButton*) {
         QCloseEvent close;
         QApplication::sendEvent(window, &close);
     }},
};

}  // namespace

TEST(BackgroundWork, ShortWorkShowsNoDialog) {
    QWidget window;
    window.show();
    bool dialog_seen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { dialog_seen = dialog_seen || shown_progress_dialog(); });
    watch.start(10);
    const int steps =
        run_in_background<int>(&window, WorkKind::renaming, [](WorkProgress& p) { return stepping_work(p, 5, 10ms); });
    EXPECT_EQ(steps, 5);
    EXPECT_FALSE(dialog_seen);
}

TEST(BackgroundWork, LongWorkShowsItsDialogWhileTheEventLoopKeepsTurning) {
    QWidget window;
    window.show();
    QString what;
    QString count;
    after(600ms, [&] {
        if (QWidget* dialog = shown_progress_dialog()) {
            what = dialog->findChild<QLabel*>("progress_what")->text();
            count = dialog->findChild<QLabel*>("progress_count")->text();
        }
    });
    std::vector<qint64> ticks;
    QElapsedTimer clock;
    clock.start();
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ticks.push_back(clock.elapsed()); });
    ticker.start(20);
    run_in_background<int>(&window, WorkKind::copying, [](WorkProgress& p) { return stepping_work(p, 20, 50ms); });
    ticker.stop();
    EXPECT_EQ(what, "正在复制…");
    EXPECT_TRUE(count.endsWith(" / 20")) << count.toStdString();
    // The 20 ms timer must fire at least every 100 ms. A busy machine may keep the GUI thread off a core for
    // a moment now and then, so two such hiccups are let pass; a loop the work blocks would go quiet for the
    // whole second instead.
    ASSERT_GE(ticks.size(), 10u);
    int late = 0;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const qint64 gap = ticks[i] - ticks[i - 1];
        EXPECT_LT(gap, 500) << "at tick " << i;
        if (gap >= 100) ++late;
    }
    EXPECT_LE(late, 2);
    EXPECT_EQ(shown_progress_dialog(), nullptr);
}

TEST(BackgroundWork, CancelReachesTheWorkUntilItCanNoLongerBeHonoured) {
    QWidget window;
    window.show();
    after(450ms, [] {
        QTest::mouseClick(shown_progress_dialog()->findChild<QPushButton*>("progress_cancel"), Qt::LeftButton);
    });
    const int done = run_in_background<int>(&window, WorkKind::renaming,
                                            [](WorkProgress& p) { return stepping_work(p, 100, 20ms); });
    EXPECT_LT(done, 100);

    QString button_text;
    bool button_enabled = true;
    after(450ms, [&] {
        auto* cancel = shown_progress_dialog()->findChild<QPushButton*>("progress_cancel");
        button_text = cancel->text();
        button_enabled = cancel->isEnabled();
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    const int finished = run_in_background<int>(&window, WorkKind::renaming, [](WorkProgress& p) {
        p.set_cancellable(false);
        return stepping_work(p, 40, 20ms);
    });
    EXPECT_EQ(finished, 40);
    EXPECT_EQ(button_text, "正在完成，无法取消");
    EXPECT_FALSE(button_enabled);
}

TEST(BackgroundWork, InputTheWindowSystemDeliversToTheDialogCancels) {
    QWidget window;
    window.show();
    for (const WindowInput& input : kDialogInputs) {
        SCOPED_TRACE(input.name);
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* dialog = shown_progress_dialog();
            if (!dialog || !dialog->windowHandle() || !dialog->windowHandle()->isExposed()) return;
            watch.stop();
            input.deliver(dialog->windowHandle(), progress_cancel_button());
        });
        watch.start(10);
        const int done = run_in_background<int>(&window, WorkKind::renaming,
                                                [](WorkProgress& p) { return stepping_work(p, 200, 20ms); });
        EXPECT_LT(done, 200);
    }
}

TEST(BackgroundWork, ClicksOnTheWindowDuringWorkAreDropped) {
    QWidget window;
    auto* button = new QPushButton("开始重命名", &window);
    window.show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    after(50ms, [&] { QTest::mouseClick(button, Qt::LeftButton); });
    after(500ms, [&] { QTest::mouseClick(button, Qt::LeftButton); });
    run_in_background<int>(&window, WorkKind::renaming, [](WorkProgress& p) { return stepping_work(p, 15, 50ms); });
    QApplication::processEvents();
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(BackgroundWork, InputTheWindowSystemDeliversToTheWindowIsDropped) {
    QWidget window;
    auto* button = new QPushButton("开始重命名", &window);
    window.show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    const auto click = [&] {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre_in_window(button));
    };
    bool close_accepted = true;
    after(50ms, click);
    after(100ms, [&] {
        QCloseEvent close;
        QApplication::sendEvent(window.windowHandle(), &close);
        close_accepted = close.isAccepted();
    });
    after(500ms, click);
    run_in_background<int>(&window, WorkKind::renaming, [](WorkProgress& p) { return stepping_work(p, 15, 50ms); });
    QApplication::processEvents();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(close_accepted);
    EXPECT_TRUE(window.isVisible());
    click();
    EXPECT_EQ(clicks, 1);
}

TEST(BackgroundWork, WhatTheWorkThrowsReachesTheCaller) {
    QWidget window;
    EXPECT_THROW(run_in_background<int>(&window, WorkKind::reading_workbook,
                                        [](WorkProgress&) -> int { throw std::runtime_error("broken"); }),
                 std::runtime_error);
}
