// Runs on a 1366 x 768 screen, at 100 % and at 150 % scale (see tests/app/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include "app/file_renamer_app.h"
#include "tests/support/recording_dialogs.h"

namespace {

// What the user works with; a table's header is a part of its table, not a control of its own.
bool is_control(QWidget* w) {
    // QHeaderView derives from QAbstractItemView, so it has to be ruled out before the test below
    // would accept it.
    if (qobject_cast<QHeaderView*>(w)) return false;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w) ||
           qobject_cast<QPlainTextEdit*>(w);
}

// Names a widget in a failure message by its class at run time, its object name and its accessible
// name, since some of these may be empty.
std::string describe(QWidget* w) {
    return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " " +
           w->accessibleName().toStdString();
}

class SmallScreen : public ::testing::Test {
protected:
    // The recorder is set before the window shows, so no real box can block the test. Waiting for
    // exposure matters because the frame's geometry is only reliable once the window system has
    // placed the window.
    SmallScreen() : app(&window) {
        app.set_dialogs(std::make_unique<RecordingDialogs>());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QMainWindow window;
    FileRenamerApp app;
};

}  // namespace

TEST_F(SmallScreen, WindowOpensInsideTheFreeAreaAndCanBeMadeToFit) {
    const QRect available = window.screen()->availableGeometry();
    // On a larger screen nothing would have to be cut, and the checks below would pass without
    // testing anything.
    ASSERT_LT(available.height(), 850) << "this test needs a screen smaller than the window's usual size";
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << "frame " << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " at "
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " on " << available.width() << "x"
        << available.height();
    // A minimum above the free area would keep the user from ever shrinking the window to fit.
    EXPECT_LE(window.minimumWidth(), available.width());
    EXPECT_LE(window.minimumHeight(), available.height());
}

TEST_F(SmallScreen, EveryControlOfEveryPageCanBeReachedAtTheSmallestSize) {
    window.resize(window.minimumSize());
    // One scroll area serves all pages, so it is looked up once, before the loop.
    auto* scroll = window.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    for (int page_index = 0; page_index < app.nb->count(); ++page_index) {
        app.nb->setCurrentIndex(page_index);
        QWidget* page = app.nb->widget(page_index);
        // Layout requests travel up from the page to the scroll area one posted event at a time.
        for (int round = 0; round < 5; ++round) QCoreApplication::sendPostedEvents();
        SCOPED_TRACE(app.nb->tabText(page_index).toStdString());
        int controls = 0;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            // isVisibleTo() asks whether the control would show along with the window. It leaves
            // out controls hidden on purpose, but keeps those merely scrolled out of view.
            if (!is_control(w) || !w->isVisibleTo(&window)) continue;
            ++controls;
            scroll->ensureWidgetVisible(w, 0, 0);
            // The control's rectangle is expressed in viewport coordinates after scrolling, so a
            // control larger than the viewport fails as well.
            const QRect on_viewport(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(on_viewport)) << describe(w);
            // Squeezed below its smallest size a control would be cut, not just short.
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << describe(w);
        }
        // Guards against a loop that finds nothing to check and so passes.
        EXPECT_GT(controls, 5);
        scroll->ensureWidgetVisible(page, 0, 0);
        // Pictures are saved only if the variable names a folder; the screen's name keeps runs on
        // different screens apart.
        if (const QString dir = qEnvironmentVariable("RENAMER_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QDir().mkpath(dir);
            window.grab().save(QStringLiteral("%1/smallest_window_%2_page%3.png")
                                   .arg(dir, window.screen()->name())
                                   .arg(page_index + 1));
        }
    }
}
