// Real message boxes, shown offscreen on a 1366 x 768 screen (at 100 % and 150 %), hold summaries whose
// file names have 300 characters and no space: the box keeps within the screen and every character of its
// text can be seen, on a line or by scrolling.
#include "gui/message_box_fit.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include "gui/dialogs.h"
#include "gui/qt_text.h"
#include "gui/run_texts.h"
#include "tests/pages/numbering/qstring_printer.h"
#include "tests/support/modal_dialog.h"

namespace {

// 304 characters with no space among them, so wrapping at words alone finds no place to break the
// name.
QString long_name(QChar letter) { return QString(300, letter) + QStringLiteral(".jpg"); }

// Gives failure i the letters a + i and A + i, so `failures` should stay at 26 or below to keep
// them within the alphabet. Each failure is one line of 304 + 4 + 304 + 6 = 618 characters.
QString failure_summary(int failures) {
    QString text = QStringLiteral("处理完成：成功 0 个，失败 %1 个。\n\n失败详情（部分）：").arg(failures);
    for (int i = 0; i < failures; ++i) {
        text += QStringLiteral("\n") + long_name(QChar(u'a' + i)) + QStringLiteral(" -> ") +
                long_name(QChar(u'A' + i)) + QStringLiteral("：目标已存在");
    }
    return text;
}

// Copied out while the box is open, so that the checks can run after it has closed. A field nobody
// fills keeps its default, which is why an empty `view_text` stands for a box that showed no text
// view.
struct Seen {
    QRect box;
    QRect free_area;
    bool label_shown = false;
    bool label_whole = false;
    QString label_shows;
    QString view_text;
    bool view_lines_fit = false;
    bool view_scrolls = false;
};

// Whether every line the view has laid out lies within its visible width.
bool lines_fit(const QTextEdit& view) {
    // The viewport leaves out the frame and the scroll bar. A block without laid-out lines counts
    // as fitting, so the result means something only for a view that has been shown.
    const qreal width = view.viewport()->width();
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            if (layout->lineAt(i).naturalTextWidth() > width) return false;
        }
    }
    return true;
}

// Opens a box through `open` and measures it from the reader. The reader has to finish with
// `reject`, since the box is modal and `open` does not come back while it stands.
Seen seen_in(const std::function<void()>& open) {
    Seen seen;
    read_modal_dialog<QMessageBox>(open, [&](QMessageBox& box) {
        // The frame geometry includes the title bar and borders, and the available geometry
        // excludes panels of the desktop, so the later comparison covers the whole window.
        seen.box = box.frameGeometry();
        seen.free_area = box.screen()->availableGeometry();
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        seen.label_shown = label->isVisible();
        // Wrapped text needs more height the narrower the label is, so the height is compared with
        // what the label asks for at its actual width. A smaller height would cut off the last
        // lines.
        seen.label_whole = label->width() >= label->minimumSizeHint().width() &&
                           label->height() >= label->heightForWidth(label->width());
        // Selected whole, the label gives the text it shows: markup it took for formatting would be gone.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The length is that of the source text, which is at least as long as what is displayed,
        // so the selection reaches the end even if markup was interpreted.
        label->setSelection(0, static_cast<int>(label->text().size()));
        seen.label_shows = label->selectedText();
        // The view may be absent or hidden when the label carries the text; only a visible one is
        // recorded.
        if (const auto* view = box.findChild<QTextEdit*>(QStringLiteral("box_text")); view && view->isVisible()) {
            seen.view_text = view->toPlainText();
            seen.view_lines_fit = lines_fit(*view);
            // A scroll bar whose maximum is 0 has nowhere to go: the whole text is already in
            // sight.
            seen.view_scrolls = view->verticalScrollBar()->maximum() > 0;
        }
        box.reject();
    });
    return seen;
}

struct Case {
    const char* name;
    QString text;
    bool in_view;
    // Compared only when `in_view` is true.
    bool scrolls;
};

TEST(MessageBoxFit, EveryTextKeepsWithinTheScreenAndCanBeReadWhole) {
    QWidget parent;
    parent.show();
    QtDialogs dialogs(&parent);
    const Case cases[] = {
        {"a short sentence stays on the label", QStringLiteral("已加载 3 条重命名规则。"), false, false},
        {"a name of 300 characters breaks where it must", QStringLiteral("已删除：") + long_name(u'x'), true, false},
        {"ten failures with two such names each scroll", failure_summary(10), true, true},
        {"markup in a name is shown as typed", QStringLiteral("<b>粗体</b>.txt -> a.txt：目标已存在"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Seen seen = seen_in([&] { dialogs.information(QStringLiteral("完成"), c.text); });
        EXPECT_TRUE(seen.free_area.contains(seen.box)) << "box " << seen.box.width() << "x" << seen.box.height();
        if (c.in_view) {
            // Label and view exclude each other: the text must stand in one of them, complete and
            // unchanged.
            EXPECT_FALSE(seen.label_shown);
            EXPECT_EQ(seen.view_text, c.text);
            EXPECT_TRUE(seen.view_lines_fit);
            EXPECT_EQ(seen.view_scrolls, c.scrolls);
        } else {
            EXPECT_TRUE(seen.label_shown);
            EXPECT_TRUE(seen.label_whole);
            EXPECT_EQ(seen.label_shows, c.text);
            EXPECT_TRUE(seen.view_text.isEmpty());
        }
    }
}

// The folder path alone has 7 + 304 = 311 characters. A box that grew with it could push its
// buttons off the screen, where the run could be neither restored nor put off.
TEST(MessageBoxFit, AQuestionAboutALongFolderKeepsItsButtons) {
    QWidget parent;
    parent.show();
    QtDialogs dialogs(&parent);
    engine::PendingRun pending;
    pending.run.folder = "/media/" + long_name(u'd').toStdString();
    engine::Survey survey;
    survey.folder = engine::FolderState::same;
    survey.under_temporary = 12;
    const QString question = qstring_from_utf8(unfinished_run_question(pending, survey));
    QStringList buttons;
    Seen seen;
    // The buttons have to be looked at while the box is open, so this reads the box directly
    // instead of going through `seen_in`.
    read_modal_dialog<QMessageBox>(
        [&] {
            dialogs.ask(QStringLiteral("上次重命名未完成"), question,
                        {QStringLiteral("恢复原名称"), QStringLiteral("稍后")});
        },
        [&](QMessageBox& box) {
            seen.box = box.frameGeometry();
            seen.free_area = box.screen()->availableGeometry();
            for (const QAbstractButton* button : box.buttons()) {
                // A button counts only if its centre, in screen coordinates, lies in the free
                // area. One that is visible to Qt but below the screen edge is left out and fails
                // the checks at the end.
                if (button->isVisible() && seen.free_area.contains(button->mapToGlobal(button->rect().center())))
                    buttons << button->text();
            }
            if (const auto* view = box.findChild<QTextEdit*>(QStringLiteral("box_text"))) {
                seen.view_text = view->toPlainText();
            }
            box.reject();
        });
    EXPECT_TRUE(seen.free_area.contains(seen.box));
    EXPECT_EQ(seen.view_text, question);
    EXPECT_TRUE(buttons.contains(QStringLiteral("恢复原名称")));
    EXPECT_TRUE(buttons.contains(QStringLiteral("稍后")));
}

}  // namespace
