#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>

#include "app/file_renamer_app.h"
#include "tests/support/recording_dialogs.h"

namespace {

QString accessible_name(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

bool takes_tab_focus(QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(w->window()) && w->isEnabled(); }

// The page's controls in the order Tab visits them.
std::vector<QWidget*> tab_chain(QWidget* page) {
    std::vector<QWidget*> chain;
    QWidget* w = page;
    do {
        w = w->nextInFocusChain();
        if (page->isAncestorOf(w) && takes_tab_focus(w) && std::find(chain.begin(), chain.end(), w) == chain.end()) {
            chain.push_back(w);
        }
    } while (w != page);
    return chain;
}

QRect on_page(QWidget* page, QWidget* w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); }

class KeyboardAndAccessibility : public ::testing::Test {
protected:
    KeyboardAndAccessibility() : app(&window) {
        app.set_dialogs(std::make_unique<RecordingDialogs>());
        window.show();
    }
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
        ASSERT_FALSE(chain.empty());
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const QRect a = on_page(page, chain[i - 1]);
            const QRect b = on_page(page, chain[i]);
            const bool next_row = b.top() >= a.center().y() && b.center().y() > a.bottom();
            const bool same_row_to_the_right = b.left() > a.left() && b.top() <= a.center().y() && b.bottom() >= a.center().y();
            EXPECT_TRUE(next_row || same_row_to_the_right)
                << chain[i - 1]->objectName().toStdString() << " " << accessible_name(chain[i - 1]).toStdString() << " then "
                << chain[i]->objectName().toStdString() << " " << accessible_name(chain[i]).toStdString();
        }
    }
}

TEST_F(KeyboardAndAccessibility, EveryControlHasAnAccessibleName) {
    for (int page_index = 0; page_index < app.nb->count(); ++page_index) {
        app.nb->setCurrentIndex(page_index);
        for (QWidget* w : tab_chain(app.nb->widget(page_index))) {
            EXPECT_FALSE(accessible_name(w).isEmpty()) << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
    }
}

TEST_F(KeyboardAndAccessibility, ButtonsCanBePressedFromTheKeyboard) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window)) continue;
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << button->text().toStdString();
    }
}
