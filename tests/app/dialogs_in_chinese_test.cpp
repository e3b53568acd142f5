/*
 * Drives modal dialogs under Qt's Chinese translations and checks both what they show and what the
 * opening call returns. A modal dialog blocks its caller in an event loop of its own, so a test
 * hands read_modal_dialog two callables: one that opens the dialog and one that inspects, operates
 * and closes it while the first is still waiting. Values captured by reference carry the findings
 * out, to be checked once the dialog is gone. The save picker can open a second box on top of
 * itself, which a polling timer answers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <type_traits>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "app/qt_translations.h"
#include "gui/dialogs.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/temp_folder.h"

namespace {

// Holds copies, so the texts can still be compared after the dialog has closed. `directory` stays
// empty unless the dialog is a QFileDialog.
struct Seen {
    QStringList buttons;
    QStringList labels;
    QString directory;
};

// The texts of the modal dialog that `open` shows, read from inside its event loop before it is closed.
template <typename Dialog>
Seen texts_of_modal(const std::function<void()>& open) {
    Seen seen;
    read_modal_dialog<Dialog>(open, [&](Dialog& dialog) {
        for (const auto* b : dialog.template findChildren<QAbstractButton*>()) seen.buttons << b->text();
        for (const auto* l : dialog.template findChildren<QLabel*>()) seen.labels << l->text();
        // Only QFileDialog has directory(). With a plain `if` the QMessageBox instantiation would
        // not compile.
        if constexpr (std::is_same_v<Dialog, QFileDialog>) seen.directory = dialog.directory().absolutePath();
        // Closing by reject() counts as cancelling, which is why the folder test expects
        // pick_folder to return no value.
        dialog.reject();
    });
    return seen;
}

class DialogsInChinese : public ::testing::Test {
protected:
    // Runs once, ahead of the suite's first test. It dereferences qApp, so the application object
    // must exist by then.
    static void SetUpTestSuite() { install_qt_chinese_translations(*qApp); }

    // Declared before `dialogs`, which takes its address, and so also destroyed after it.
    QWidget parent;
    QtDialogs dialogs{&parent};
};

}  // namespace

TEST_F(DialogsInChinese, PickerSpeaksChineseAndOpensInTheFolderTheFieldNames) {
    TempFolder folder({"照片/", "照片/a.jpg"});
    // Two blanks in front and one behind: the picker opens in the folder only if picker_folder
    // trims the field's text first.
    const QString field =
        QStringLiteral("  ") + QString::fromStdString((folder / "照片").string()) + QStringLiteral(" ");
    const Seen seen = texts_of_modal<QFileDialog>(
        [&] { EXPECT_FALSE(dialogs.pick_folder(QStringLiteral("选择目标文件夹"), picker_folder(field))); });
    EXPECT_TRUE(seen.labels.contains(QStringLiteral("查找范围："))) << seen.labels.join('|').toStdString();
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("取消"))) << seen.buttons.join('|').toStdString();
    // Both sides go through QDir::absolutePath(), so the comparison is between paths spelled the
    // same way.
    EXPECT_EQ(seen.directory, QDir(QString::fromStdString((folder / "照片").string())).absolutePath());
}

TEST_F(DialogsInChinese, StandardButtonsOfAMessageBoxAreChinese) {
    const Seen seen =
        texts_of_modal<QMessageBox>([&] { dialogs.information(QStringLiteral("完成"), QStringLiteral("好")); });
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("确定"))) << seen.buttons.join('|').toStdString();
}

TEST(PickerFolder, OnlyAnExistingFolderIsWhereAPickerOpens) {
    TempFolder folder({"a.txt", "sub/"});
    const QString path = QString::fromStdString(folder.path().string());
    EXPECT_EQ(picker_folder(path + "/sub"), path + "/sub");
    // U+3000 is the ideographic space, which has to be trimmed like the tab in front.
    EXPECT_EQ(picker_folder("\t" + path + "/sub\u3000"), path + "/sub");
    // An existing file gives an empty string, not the folder that holds it.
    EXPECT_EQ(picker_folder(path + "/a.txt"), QString());
    EXPECT_EQ(picker_folder(path + "/missing"), QString());
    EXPECT_EQ(picker_folder("  "), QString());
}

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Answers the message box that the next call shows from inside its own event loop with the button whose
// text is `button`, and keeps the box's text.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(QString button) : button_(std::move(button)) {
        poll_.setInterval(10);
        // The box does not exist yet when this object is made, so the timer looks for it every 10
        // ms. The ticks arrive through the box's own event loop while the code that opened it is
        // blocked.
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            // While the save dialog is still the topmost modal widget the cast gives null, and
            // polling goes on.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            // Stopped before the click, so that no later tick answers another box.
            poll_.stop();
            text_ = box->text();
            for (auto* b : box->findChildren<QAbstractButton*>()) {
                // A prefix match also accepts a label with a shortcut letter behind the word, as
                // in "是(&Y)".
                if (b->text().startsWith(button_)) {
                    b->click();
                    return;
                }
            }
            // With no matching button the box is still closed; otherwise its event loop would keep
            // the test waiting.
            ADD_FAILURE() << "no button " << button_.toStdString();
            box->reject();
        });
        poll_.start();
    }
    // Empty until a box has been answered. The reference is valid only as long as this object.
    const QString& text() const { return text_; }

private:
    QString button_;
    QString text_;
    QTimer poll_;
};

// Types `name` into the save dialog's name field, picks the format in row `format` of its list and
// presses Enter in the field.
void save_as(QFileDialog& dialog, const QString& name, int format) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* formats = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_NE(field, nullptr);
    ASSERT_NE(formats, nullptr);
    // The loop below only moves down, so `format` must be a row that exists: a row past the end
    // would never be reached. For row 0 no key is pressed.
    field->setText(name);
    // As the user picks it: the keyboard changes the current row and says it was activated.
    while (formats->currentIndex() < format) QTest::keyClick(formats, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Return);
}

}  // namespace

TEST_F(DialogsInChinese, SavePickerAddsTheChosenFormatsExtensionAndAsksBeforeReplacing) {
    // The existing names.csv makes "names" in the CSV format collide, while "new_names" is free.
    TempFolder folder({"names.csv"});
    const QString start = QString::fromStdString((folder / "照片.xlsx").string());
    const QString filter = QStringLiteral("Excel 工作簿 (*.xlsx);;CSV (*.csv)");
    const auto csv = QString::fromStdString((folder / "names.csv").string());

    std::optional<QString> picked;
    QString proposed;
    read_modal_dialog<QFileDialog>([&] { picked = dialogs.pick_save_file("导出当前名称", filter, start); },
                                   [&](QFileDialog& dialog) {
                                       proposed = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
                                       // `start` names a file, so section('/', 0, -2) cuts off the
                                       // last part: "/tmp/x/照片.xlsx" becomes "/tmp/x".
                                       EXPECT_EQ(dialog.directory().absolutePath(),
                                                 QDir(start).absolutePath().section('/', 0, -2));
                                       save_as(dialog, "new_names", 0);
                                   });
    EXPECT_EQ(proposed, "照片.xlsx");
    EXPECT_EQ(picked, QString::fromStdString((folder / "new_names.xlsx").string()));

    struct Case {
        const char* name;
        const char* answer;
        std::optional<QString> picked;
    };
    const Case cases[] = {{"replacing refused", "否", std::nullopt}, {"replacing agreed", "是", csv}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString question;
        read_modal_dialog<QFileDialog>([&] { picked = dialogs.pick_save_file("导出当前名称", filter, start); },
                                       [&](QFileDialog& dialog) {
                                           // Must be made before save_as: the question opens
                                           // during the Enter key press, and save_as returns only
                                           // after it has been answered.
                                           const MessageBoxAnswer answer(QString::fromUtf8(c.answer));
                                           save_as(dialog, "names", 1);
                                           question = answer.text();
                                           // After a no the picker stays open, for another name.
                                           if (dialog.isVisible()) dialog.reject();
                                       });
        EXPECT_TRUE(question.contains("names.csv")) << question.toStdString();
        EXPECT_EQ(picked, c.picked);
    }
}

TEST_F(DialogsInChinese, ChoiceBoxShowsItsOptionsAndAnswersWhatWasChosen) {
    std::optional<Choice> chosen;
    // Called twice. The second call overwrites `chosen`, so the Escape check cannot pass on the
    // first answer.
    const auto open = [&] {
        chosen = dialogs.choose("导出当前名称", "导出哪些项目的名称？", {"文件", "文件夹", "全部"}, "跳过隐藏项目",
                                Choice{.option = 1, .checked = false});
    };
    QStringList buttons;
    read_modal_dialog<QDialog>(open, [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "导出当前名称");
        auto* folders = dialog.findChild<QRadioButton*>("choice_option_1");
        auto* all = dialog.findChild<QRadioButton*>("choice_option_2");
        auto* skip = dialog.findChild<QCheckBox*>("choice_check");
        ASSERT_TRUE(folders && all && skip);
        // Options count from 0, so the preset option 1 is "文件夹", the second of the three.
        EXPECT_TRUE(folders->isChecked());
        EXPECT_EQ(skip->text(), "跳过隐藏项目");
        EXPECT_FALSE(skip->isChecked());
        for (const auto* b : dialog.findChildren<QPushButton*>()) buttons << b->text();
        all->click();
        skip->click();
        // Sent to the dialog itself, not to a button, so this also checks that Enter confirms the
        // choice.
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(buttons, (QStringList{"确定", "取消"}));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->option, 2);
    EXPECT_TRUE(chosen->checked);

    read_modal_dialog<QDialog>(open, [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_FALSE(chosen);
}
