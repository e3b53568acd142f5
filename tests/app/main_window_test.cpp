/*
 * Builds the real application on a bare QMainWindow and checks how it first appears: title, sizes,
 * font, page order and margins. Each test makes its own window and shows it before measuring, so
 * that the layout has been applied.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <QTabWidget>

#include "app/file_renamer_app.h"
#include "pages/name_list/name_list_page.h"
#include "pages/numbering/numbering_page.h"
#include "pages/workbook/workbook_page.h"

TEST(MainWindow, OpensWithTitleSizesAndThePagesInOrder) {
    QMainWindow window;
    FileRenamerApp app(&window);
    window.show();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Qorvane文件批量重命名工具  https://www.qorvane.com"));
    EXPECT_EQ(window.size(), QSize(980, 850));
    EXPECT_EQ(window.minimumSize(), QSize(900, 600));
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("SimHei"));
    EXPECT_EQ(QApplication::font().pointSize(), 10);

    ASSERT_EQ(app.nb->count(), 3);
    EXPECT_EQ(app.nb->tabText(0), QStringLiteral("按前缀+数字重命名"));
    EXPECT_EQ(app.nb->tabText(1), QStringLiteral("自定义批量重命名"));
    EXPECT_EQ(app.nb->tabText(2), QStringLiteral("Excel 批量重命名"));
    EXPECT_EQ(app.nb->widget(0), app.numbering_page());
    EXPECT_EQ(app.nb->widget(1), app.name_list_page());
    EXPECT_EQ(app.nb->widget(2), app.workbook_page());
    EXPECT_EQ(app.nb->currentIndex(), 0);
}

TEST(MainWindow, CannotBeMadeSmallerThanItsMinimum) {
    QMainWindow window;
    FileRenamerApp app(&window);
    window.show();
    window.resize(400, 300);
    // Qt raises both sides to the minimum, so the 400 by 300 asked for becomes 900 by 600.
    EXPECT_EQ(window.size(), QSize(900, 600));
}

TEST(MainWindow, NotebookKeepsAnEightPixelMarginOnEverySide) {
    QMainWindow window;
    FileRenamerApp app(&window);
    window.show();
    const QRect inner = window.centralWidget()->rect();
    const QRect nb = app.nb->geometry();
    EXPECT_EQ(nb.left(), 8);
    EXPECT_EQ(nb.top(), 8);
    // QRect::right() is left + width - 1 for both rectangles, so the difference is the true
    // margin. In a central widget 980 wide the edges are 979 and 971, which leaves 8.
    EXPECT_EQ(inner.right() - nb.right(), 8);
    EXPECT_EQ(inner.bottom() - nb.bottom(), 8);
}
