#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "app/qt_translations.h"
#include "gui/dialogs.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/temp_folder.h"

namespace {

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
        if constexpr (std::is_same_v<Dialog, QFileDialog>) seen.directory = dialog.directory().absolutePath();
        dialog.reject();
    });
    return seen;
}

class DialogsInChinese : public ::testing::Test {
protected:
    static void SetUpTestSuite() { install_qt_chinese_translations(*qApp); }

    QWidget parent;
    QtDialogs dialogs{&parent};
};

}  // namespace

TEST_F(DialogsInChinese, PickerSpeaksChineseAndOpensInTheFolderTheFieldNames) {
    TempFolder folder({"照片/", "照片/a.jpg"});
    const QString field =
        QStringLiteral("  ") + QString::fromStdString((folder / "照片").string()) + QStringLiteral(" ");
    const Seen seen = texts_of_modal<QFileDialog>(
        [&] { EXPECT_FALSE(dialogs.pick_folder(QStringLiteral("选择目标文件夹"), picker_folder(field))); });
    EXPECT_TRUE(seen.labels.contains(QStringLiteral("查找范围："))) << seen.labels.join('|').toStdString();
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("取消"))) << seen.buttons.join('|').toStdString();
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
    EXPECT_EQ(picker_folder("\t" + path + "/sub\u3000"), path + "/sub");
    EXPECT_EQ(picker_folder(path + "/a.txt"), QString());
    EXPECT_EQ(picker_folder(path + "/missing"), QString());
    EXPECT_EQ(picker_folder("  "), QString());
}
