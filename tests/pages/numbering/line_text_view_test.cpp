/*
 * Checks that a line view gives back the text put into it and copies selected lines in row order.
 * Text enters through set_plain_text or set_lines and is read back from the view, its model or the
 * clipboard.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "pages/numbering/line_text_view.h"
#include "tests/pages/numbering/qstring_printer.h"

TEST(LineTextView, ReadsBackWhatWasPutIn) {
    LineTextView view;
    // Attached before the first change, so each later change of the model is checked for
    // consistency; in Fatal mode a broken model ends the program.
    QAbstractItemModelTester tester(view.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QString texts[] = {"", "one line", "ends with a break\n", "a\nb", "a\n\nb\n", "\n", "中文  →  行\n"};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        view.set_plain_text(text);
        EXPECT_EQ(view.plain_text(), text);
    }
    view.set_lines({"x  →  1", "y  →  2"});
    // Each line gets its own closing break, yet the last break must not add a third, empty row.
    EXPECT_EQ(view.plain_text(), "x  →  1\ny  →  2\n");
    EXPECT_EQ(view.model()->rowCount(), 2);
    view.set_lines({});
    EXPECT_EQ(view.plain_text(), "");
}

TEST(LineTextView, CopiesTheSelectedLinesInOrder) {
    LineTextView view;
    view.set_lines({"first", "second", "third", "fourth"});
    view.show();
    // Row 2 is selected before row 0, so copying in order of selection would put "third" first.
    view.selectionModel()->select(view.model()->index(2, 0), QItemSelectionModel::Select);
    view.selectionModel()->select(view.model()->index(0, 0), QItemSelectionModel::Select);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "first\nthird");

    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(view.selected_text(), "first\nsecond\nthird\nfourth");

    const auto actions = view.actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "复制");
    EXPECT_EQ(actions[1]->text(), "全选");
    // Without this the Ctrl+A selection would still stand, and the 全选 action could do nothing
    // unnoticed.
    view.clearSelection();
    actions[1]->trigger();
    actions[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "first\nsecond\nthird\nfourth");
}
