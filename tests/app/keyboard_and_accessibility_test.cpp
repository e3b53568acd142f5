/*
 * Opens the application's window and checks that it can be worked from the keyboard and described
 * through QAccessible. The page tests make a notebook page current and then walk Qt's focus chain,
 * keeping the widgets on that page where Tab would stop; a page that is not current counts as
 * hidden and would yield none. Reading order is judged from the widgets' rectangles in page
 * coordinates. The remaining tests query accessible interfaces for names, focus state and list
 * items.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/file_renamer_app.h"
#include "pages/numbering/line_text_view.h"
#include "pages/numbering/numbering_page.h"
#include "tests/support/recording_dialogs.h"

namespace {

// A widget without an interface and one whose interface has no name both give an empty string, so
// either fails a check for a name.
QString accessible_name(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// TabFocus is one bit of the policy: StrongFocus contains it, ClickFocus does not. isVisibleTo
// asks whether the widget would show if its window did, so the result does not depend on the
// window being on screen.
bool takes_tab_focus(QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(w->window()) && w->isEnabled();
}

// The page's controls in the order Tab visits them.
std::vector<QWidget*> tab_chain(QWidget* page) {
    std::vector<QWidget*> chain;
    QWidget* w = page;
    // The focus chain is a ring through the whole window. The walk starts at the page and ends on
    // coming back to it, passing over widgets that belong elsewhere.
    do {
        w = w->nextInFocusChain();
        if (page->isAncestorOf(w) && takes_tab_focus(w) && std::find(chain.begin(), chain.end(), w) == chain.end()) {
            chain.push_back(w);
        }
    } while (w != page);
    return chain;
}

// Controls may sit in different nested containers, so their positions are comparable only after
// mapping to the page.
QRect on_page(QWidget* page, QWidget* w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); }

class KeyboardAndAccessibility : public ::testing::Test {
protected:
    KeyboardAndAccessibility() : app(&window) {
        // Takes the place of the real dialogs, so that no modal box can block a test.
        app.set_dialogs(std::make_unique<RecordingDialogs>());
        window.show();
    }
    // Must precede `app`, which is given its address; it is also destroyed after `app`.
    QMainWindow window;
    FileRenamerApp app;
};

}  // namespace

TEST_F(KeyboardAndAccessibility, TabVisitsEveryPageInReadingOrder) {
    for (int page_index = 0; page_index < app.nb->count(); ++page_index) {
        app.nb->setCurrentIndex(page_index);
        QWidget* page = app.nb->widget(page_index);
        SCOPED_TRACE(app.nb->tabText(page_index).toStdString());
        const auto chain = tab_chain(page);
        // With an empty chain the loop below would check nothing and the test would pass.
        ASSERT_FALSE(chain.empty());
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const QRect a = on_page(page, chain[i - 1]);
            const QRect b = on_page(page, chain[i]);
            // A slight overlap is allowed. If `a` covers y 10 to 29, its centre is 19; a `b`
            // covering 25 to 44 has its centre at 34, below 29, and counts as the next row.
            const bool next_row = b.top() >= a.center().y() && b.center().y() > a.bottom();
            // In the same row `b` must cross the height of `a`'s centre, so controls of unequal
            // height still count as side by side.
            const bool same_row_to_the_right =
                b.left() > a.left() && b.top() <= a.center().y() && b.bottom() >= a.center().y();
            EXPECT_TRUE(next_row || same_row_to_the_right)
                << chain[i - 1]->objectName().toStdString() << " " << accessible_name(chain[i - 1]).toStdString()
                << " then " << chain[i]->objectName().toStdString() << " " << accessible_name(chain[i]).toStdString();
        }
    }
}

TEST_F(KeyboardAndAccessibility, EveryControlHasAnAccessibleName) {
    for (int page_index = 0; page_index < app.nb->count(); ++page_index) {
        app.nb->setCurrentIndex(page_index);
        for (QWidget* w : tab_chain(app.nb->widget(page_index))) {
            EXPECT_FALSE(accessible_name(w).isEmpty())
                << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
    }
}

TEST_F(KeyboardAndAccessibility, ButtonsCanBePressedFromTheKeyboard) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Leaves out the buttons on notebook pages that are not current.
        if (!button->isVisibleTo(&window)) continue;
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << button->text().toStdString();
    }
}

TEST_F(KeyboardAndAccessibility, FocusStartsInTheFirstPagesFolderField) {
    // Without an active window QApplication::focusWidget() is null, so activation is waited for
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("t1_entry"));
}

TEST_F(KeyboardAndAccessibility, TheNotebookDoesNotReportTheFocusOfItsTabBar) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    app.nb->tabBar()->setFocus();
    ASSERT_TRUE(app.nb->tabBar()->hasFocus());
    // If the notebook reported focus as well, two objects would claim it at once; it belongs to
    // the tab bar alone.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(app.nb)->state().focused);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(app.nb->tabBar())->state().focused);
}

TEST_F(KeyboardAndAccessibility, FieldsAndButtonsAreNamedAfterWhatTheyAreFor) {
    struct Case {
        int page;
        const char* object_name;
        const char* accessible_name;
    };
    const Case cases[] = {
        {0, "t1_digits", "数字位数"},
        {0, "t1_prefix", "前缀（可选）"},
        {0, "t1_ext", "后缀"},
        {0, "t1_remove_text", "去除标题中的内容"},
        {1, "t2_ext", "后缀"},
        {1, "t2_browse", "浏览源文件夹"},
        {1, "t2_browse_output", "浏览输出目录"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object_name);
        // Searched from the page rather than the window, so the control must also be on the
        // expected page.
        auto* w = app.nb->widget(c.page)->findChild<QWidget*>(QString::fromLatin1(c.object_name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(accessible_name(w), QString::fromUtf8(c.accessible_name));
    }
}

TEST_F(KeyboardAndAccessibility, PreviewLinesAreReadAsTextWithNothingToToggle) {
    auto* preview = app.numbering_page()->findChild<LineTextView*>(QStringLiteral("t1_preview"));
    ASSERT_NE(preview, nullptr);
    preview->set_lines({"a.txt  →  001.txt", "照片.jpg  →  002.jpg"});
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(preview);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("重命名预览"));
    ASSERT_EQ(list->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* line = list->child(i);
        ASSERT_NE(line, nullptr);
        // child() and indexOfChild() must agree in both directions.
        EXPECT_EQ(list->indexOfChild(line), i);
        EXPECT_EQ(line->parent(), list);
        EXPECT_EQ(line->role(), QAccessible::ListItem);
        // An item without an action interface counts as having no actions.
        const QStringList actions = line->actionInterface() ? line->actionInterface()->actionNames() : QStringList();
        EXPECT_FALSE(actions.contains(QAccessibleActionInterface::toggleAction())) << actions.join(',').toStdString();
    }
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), QStringLiteral("照片.jpg  →  002.jpg"));
    // Compares pointers: asking twice for the same child must give the same interface object.
    EXPECT_EQ(list->child(0), list->child(0)) << "an item keeps its identity";
}
