/*
 * Checks that what a user sets comes back at the next start of the program. Most tests fill
 * controls in one Start, call save_settings(), let that Start go out of scope and open a second
 * one on the same file, then compare controls, preview and window with what was set. Widgets are
 * reached by object name, as the user would find them in the window. The remaining tests cover
 * damaged or reset settings, the menu bar and a folder passed in at start. Boxes go to a recorder,
 * so a test can count them and answer questions in advance.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>

#include "app/file_renamer_app.h"
#include "engine/listing/item_order.h"
#include "gui/qt_text.h"
#include "pages/name_list/name_list_page.h"
#include "pages/numbering/line_text_view.h"
#include "pages/numbering/numbering_page.h"
#include "pages/workbook/workbook_page.h"
#include "tests/support/numbering_preview.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_folder.h"

namespace {

// One start of the program: its window, with the settings kept in a file of the test's own.
struct Start {
    // The order of the calls matters: the dialogs are replaced before use_settings(), so a box
    // shown while settings are restored lands in the recorder, and the settings are in place
    // before the window is shown.
    explicit Start(const QString& settings_file) : settings(settings_file, QSettings::IniFormat), app(&window) {
        auto recording = std::make_unique<RecordingDialogs>();
        // The raw pointer is taken before ownership moves to the app; afterwards it is the tests'
        // only way to the recorded boxes and the prepared answers.
        dialogs = recording.get();
        app.set_dialogs(std::move(recording));
        app.use_settings(&settings);
        window.show();
        // The name list lists its remembered folder once the event loop runs.
        QApplication::processEvents();
    }

    template <typename Widget>
    Widget* control(const char* object_name) const {
        // The lookup needs both the name and the widget type to match. A function that returns a
        // value cannot use an ASSERT macro, so a missing widget is reported by name here and the
        // null goes on to the caller.
        auto* widget = window.findChild<Widget*>(QString::fromLatin1(object_name));
        EXPECT_NE(widget, nullptr) << object_name;
        return widget;
    }
    QString text(const char* object_name) const { return control<QLineEdit>(object_name)->text(); }
    // QAbstractButton is the common base of check boxes and radio buttons, so one helper reads
    // both.
    bool checked(const char* object_name) const { return control<QAbstractButton>(object_name)->isChecked(); }
    QString preview() const { return shown_numbering_preview(*app.numbering_page()); }

    // The order of these members is needed: the app holds the addresses of the settings and the
    // window, so they are built before it and destroyed after it.
    QSettings settings;
    QMainWindow window;
    FileRenamerApp app;
    RecordingDialogs* dialogs = nullptr;
};

// What a user sets on every page before closing the program.
void set_everything(Start& start, const TempFolder& photos, const TempFolder& sources) {
    // The values differ from the defaults wherever the tests below name one (4 digits against 3,
    // padding off against on, 1000 x 880 against 980 x 850), so a setting that was not stored
    // cannot pass unnoticed.
    start.control<QLineEdit>("t1_entry")->setText(qstring_from_path(photos.path()));
    start.control<QLineEdit>("t1_prefix")->setText(QStringLiteral("旅行_"));
    start.control<QLineEdit>("t1_digits")->setText(QStringLiteral("4"));
    start.control<QCheckBox>("t1_pad_zero")->setChecked(false);
    start.control<QCheckBox>("t1_skip_hidden")->setChecked(true);
    start.control<QCheckBox>("t1_use_ext_filter")->setChecked(true);
    start.control<QLineEdit>("t1_ext")->setText(QStringLiteral("jpg"));
    // Only the text is filled in; the switch t1_remove_enable stays as it is, which shows later
    // that the two are stored apart.
    start.control<QLineEdit>("t1_remove_text")->setText(QStringLiteral("副本"));
    start.control<QLineEdit>("t2_entry")->setText(qstring_from_path(sources.path()));
    start.control<QLineEdit>("t2_output_entry")->setText(qstring_from_path(sources / "out"));
    start.control<QRadioButton>("t2_target_dir")->setChecked(true);
    start.control<QCheckBox>("t2_partial_rename")->setChecked(false);
    start.control<QCheckBox>("t2_copy_from_single")->setChecked(true);
    start.control<QLineEdit>("t3_entry_folder")->setText(qstring_from_path(photos.path()));
    start.app.nb->setCurrentIndex(1);
    start.window.resize(1000, 880);
}

// Googletest builds a new fixture for each test, so no test sees the settings or folders of
// another, while all Starts within one test share one file.
class Settings : public ::testing::Test {
protected:
    QString settings_file() const { return qstring_from_path(scratch / "settings.ini"); }
    TempFolder scratch;
    // Two files test one filter each: notes.txt is visible and can only be kept out by the
    // extension filter, .hidden.jpg has the right extension and can only be kept out by skipping
    // hidden files.
    TempFolder photos{"a.jpg", "b.jpg", "notes.txt", ".hidden.jpg"};
    TempFolder sources{"one/", "two/"};
};

}  // namespace

TEST_F(Settings, EveryPageAndTheWindowAreAsTheyWereLeft) {
    {
        Start first(settings_file());
        set_everything(first, photos, sources);
        // Saving is an explicit call here; the test does not rely on closing the window to store
        // anything.
        first.app.save_settings();
    }
    Start second(settings_file());
    EXPECT_EQ(second.text("t1_entry"), qstring_from_path(photos.path()));
    EXPECT_EQ(second.text("t1_prefix"), QStringLiteral("旅行_"));
    EXPECT_EQ(second.text("t1_digits"), QStringLiteral("4"));
    EXPECT_FALSE(second.checked("t1_pad_zero"));
    EXPECT_TRUE(second.checked("t1_skip_hidden"));
    EXPECT_TRUE(second.checked("t1_use_ext_filter"));
    EXPECT_EQ(second.text("t1_ext"), QStringLiteral("jpg"));
    EXPECT_EQ(second.text("t1_remove_text"), QStringLiteral("副本"));
    // The remove text came back, but its switch was never ticked, so restoring the text must not
    // turn it on.
    EXPECT_FALSE(second.checked("t1_remove_enable"));
    EXPECT_TRUE(second.checked("t1_target_file"));
    EXPECT_EQ(second.text("t2_entry"), qstring_from_path(sources.path()));
    EXPECT_EQ(second.text("t2_output_entry"), qstring_from_path(sources / "out"));
    EXPECT_TRUE(second.checked("t2_target_dir"));
    // Radio buttons exclude each other: bringing back the folder target has to clear the file
    // target.
    EXPECT_FALSE(second.checked("t2_target_file"));
    EXPECT_FALSE(second.checked("t2_partial_rename"));
    EXPECT_TRUE(second.checked("t2_copy_from_single"));
    EXPECT_EQ(second.text("t3_entry_folder"), qstring_from_path(photos.path()));
    EXPECT_EQ(second.app.nb->currentIndex(), 1);
    EXPECT_EQ(second.window.size(), QSize(1000, 880));
    second.app.nb->setCurrentIndex(0);

    // The pages show what the restored settings name: the preview numbers the two visible .jpg files,
    // the name list holds the source's subfolders.
    EXPECT_TRUE(second.preview().contains(QStringLiteral("a.jpg  →  旅行_1.jpg"))) << second.preview().toStdString();
    // With padding off the 4 digits have no effect: the second file gets 2, not 0002.
    EXPECT_TRUE(second.preview().contains(QStringLiteral("b.jpg  →  旅行_2.jpg")));
    EXPECT_FALSE(second.preview().contains(QStringLiteral("notes.txt")));
    EXPECT_FALSE(second.preview().contains(QStringLiteral(".hidden.jpg")));
    EXPECT_EQ(second.app.name_list_page()->old_names(), (std::vector<std::string>{"one", "two"}));
    // Restoring valid settings must not greet the user with a box.
    EXPECT_TRUE(second.dialogs->boxes.empty());
}

// The orders a target offers differ (no size order for subfolders): each comes back with its target.
TEST_F(Settings, TheOrderComesBackWithTheTargetThatOffersIt) {
    struct Case {
        const char* target;
        engine::ItemOrder order;
    };
    // The cases share one settings file, so each starts from what the case before it stored. The
    // third therefore has to switch back from subfolders to files, not just keep a default.
    for (const Case& c : {Case{"t1_target_file", engine::ItemOrder::file_size},
                          Case{"t1_target_dir", engine::ItemOrder::modified_time},
                          Case{"t1_target_file", engine::ItemOrder::date_taken}}) {
        SCOPED_TRACE(c.target);
        {
            Start first(settings_file());
            // click() also emits clicked(), which setChecked() does not, so the page reacts as it
            // does to a user. The target comes first because it decides which orders the list
            // offers.
            first.control<QRadioButton>(c.target)->click();
            auto* order = first.control<QComboBox>("t1_order");
            // The order is found by the enum value kept as item data; its position in the list can
            // differ between targets.
            order->setCurrentIndex(order->findData(static_cast<int>(c.order)));
            first.control<QCheckBox>("t1_reverse")->setChecked(true);
            first.control<QLineEdit>("t1_start")->setText(QStringLiteral("0"));
            first.app.save_settings();
        }
        Start second(settings_file());
        EXPECT_TRUE(second.checked(c.target));
        EXPECT_EQ(second.control<QComboBox>("t1_order")->currentData().toInt(), static_cast<int>(c.order));
        EXPECT_TRUE(second.checked("t1_reverse"));
        // Zero is a start number like any other and must not be taken for a value that was never
        // set.
        EXPECT_EQ(second.text("t1_start"), QStringLiteral("0"));
    }
}

TEST_F(Settings, AFolderThatIsGoneComesBackAsTextOnly) {
    // This folder is never created, so both pages are left with a path that names nothing.
    const std::filesystem::path gone = scratch / "gone";
    {
        Start first(settings_file());
        first.control<QLineEdit>("t1_entry")->setText(qstring_from_path(gone));
        first.control<QLineEdit>("t2_entry")->setText(qstring_from_path(gone));
        first.app.save_settings();
    }
    Start second(settings_file());
    EXPECT_EQ(second.text("t1_entry"), qstring_from_path(gone));
    // The path stays in the entry, but the preview asks for a valid folder, the name list stays
    // empty and no box appears.
    EXPECT_EQ(second.preview(), QStringLiteral("请先选择有效的目标文件夹。"));
    EXPECT_EQ(second.text("t2_entry"), qstring_from_path(gone));
    EXPECT_TRUE(second.app.name_list_page()->old_names().empty());
    EXPECT_TRUE(second.dialogs->boxes.empty());
}

TEST_F(Settings, WhatCannotBeReadFallsBackToTheDefaults) {
    {
        // The values are written directly under the keys the program reads, and the scope ends
        // before the program starts, so it meets them as it would on a normal start.
        QSettings damaged(settings_file(), QSettings::IniFormat);
        damaged.setValue(QStringLiteral("window/geometry"), QByteArray("not a geometry"));
        // The tests here use pages 0 to 2; an index of 7 must lead to the first page.
        damaged.setValue(QStringLiteral("window/page"), 7);
        // QVariant turns a string list into a string only if it has exactly one item, so this list
        // of two yields no prefix.
        damaged.setValue(QStringLiteral("numbering/t1_prefix"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
    }
    Start start(settings_file());
    EXPECT_EQ(start.window.size(), QSize(980, 850));
    EXPECT_EQ(start.app.nb->currentIndex(), 0);
    EXPECT_EQ(start.text("t1_prefix"), QString());
    // These two keys were never written: the damaged values beside them must not disturb their
    // defaults.
    EXPECT_EQ(start.text("t1_digits"), QStringLiteral("3"));
    EXPECT_TRUE(start.checked("t1_pad_zero"));
}

TEST_F(Settings, AWindowLeftOffTheScreenComesBackOnIt) {
    {
        Start first(settings_file());
        first.window.move(20000, 20000);
        first.app.save_settings();
    }
    Start second(settings_file());
    const QRect screen = second.window.screen()->availableGeometry();
    // Any overlap with the free area is enough here; the window does not have to lie wholly inside
    // it.
    EXPECT_TRUE(screen.intersects(second.window.frameGeometry()))
        << second.window.x() << "," << second.window.y() << " on a screen of " << screen.width() << "x"
        << screen.height();
}

TEST_F(Settings, RestoringTheDefaultsAsksFirstThenForgetsEverything) {
    Start start(settings_file());
    set_everything(start, photos, sources);
    start.app.save_settings();

    // The answer is an index into the buttons and has to be queued before the call, because
    // restore_defaults() asks while it runs.
    start.dialogs->choices.push_back(1);  // 取消
    start.app.restore_defaults();
    ASSERT_EQ(start.dialogs->boxes.size(), 1u);
    EXPECT_EQ(start.dialogs->boxes[0].kind, "question");
    EXPECT_EQ(start.dialogs->boxes[0].title, QStringLiteral("恢复默认设置"));
    EXPECT_EQ(start.text("t1_prefix"), QStringLiteral("旅行_"));
    // After a cancel both the controls and the stored settings must be untouched.
    EXPECT_FALSE(start.settings.allKeys().isEmpty());

    start.dialogs->choices.push_back(0);  // 恢复默认设置
    start.app.restore_defaults();
    // The store must end up empty, not filled with the default values that the controls now show.
    EXPECT_TRUE(start.settings.allKeys().isEmpty());
    EXPECT_EQ(start.text("t1_entry"), QString());
    EXPECT_EQ(start.text("t1_prefix"), QString());
    EXPECT_EQ(start.text("t1_digits"), QStringLiteral("3"));
    EXPECT_TRUE(start.checked("t1_pad_zero"));
    EXPECT_FALSE(start.checked("t1_skip_hidden"));
    EXPECT_TRUE(start.checked("t2_target_file"));
    EXPECT_TRUE(start.checked("t2_partial_rename"));
    EXPECT_FALSE(start.checked("t2_copy_from_single"));
    EXPECT_EQ(start.text("t3_entry_folder"), QString());
    EXPECT_EQ(start.app.nb->currentIndex(), 0);
    EXPECT_EQ(start.window.size(), QSize(980, 850));
    EXPECT_EQ(start.preview(), QStringLiteral("请先选择有效的目标文件夹。"));
}

TEST_F(Settings, TheMenuBarOffersTheDefaultsAndTellsAboutTheProgram) {
    Start start(settings_file());
    const auto* restore = start.window.findChild<QAction*>(QStringLiteral("action_restore_defaults"));
    const auto* about = start.window.findChild<QAction*>(QStringLiteral("action_about"));
    ASSERT_NE(restore, nullptr);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(restore->text(), QStringLiteral("恢复默认设置"));
    // The menu bar lists one action per menu. The & in the texts marks the letter used with Alt
    // and is part of the string compared.
    const QList<QAction*> menus = start.window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("工具(&T)"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("帮助(&H)"));

    // trigger() is not const, while the pointer was looked up as const. The resulting box is
    // recorded, so nothing waits for an answer.
    const_cast<QAction*>(about)->trigger();
    ASSERT_EQ(start.dialogs->boxes.size(), 1u);
    EXPECT_EQ(start.dialogs->boxes[0].title, QStringLiteral("关于"));
    EXPECT_TRUE(start.dialogs->boxes[0].text.contains(QStringLiteral("版本 " FILE_RENAMER_VERSION)))
        << start.dialogs->boxes[0].text.toStdString();
    EXPECT_TRUE(start.dialogs->boxes[0].text.contains(QStringLiteral("https://www.qorvane.com")));
}

TEST_F(Settings, AFolderFromTheCommandLineOpensInTheNumberingPage) {
    Start start(settings_file());
    // Starting on another page shows that open_folder() itself switches to the numbering page.
    start.app.nb->setCurrentIndex(2);
    // A relative path is the folder the program was started in.
    const QString started_in = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back right after the call;
    // otherwise later tests in this run would start in the wrong place.
    ASSERT_TRUE(QDir::setCurrent(qstring_from_path(photos.path().parent_path())));
    start.app.open_folder(qstring_from_path(photos.path().filename()));
    QDir::setCurrent(started_in);

    EXPECT_EQ(start.app.nb->currentIndex(), 0);
    // Only the folder's last name was passed in, yet the entry must hold the full path, which
    // stays valid after the current folder changes back.
    EXPECT_EQ(start.text("t1_entry"), qstring_from_path(photos.path()));
    // Hidden files are not skipped by default and .hidden.jpg sorts first, so it takes 001 and
    // a.jpg gets 002, padded to the default 3 digits.
    EXPECT_TRUE(start.preview().contains(QStringLiteral("a.jpg  →  002.jpg"))) << start.preview().toStdString();

    // A path to a file is not a folder: the preview asks for a valid one, again without a box.
    start.app.open_folder(qstring_from_path(photos / "a.jpg"));
    EXPECT_EQ(start.preview(), QStringLiteral("请先选择有效的目标文件夹。"));
    EXPECT_TRUE(start.dialogs->boxes.empty());
}
