// The window in the language chosen in "语言 / Language", started as main() starts it: the language read
// from the settings, its translators installed before the window is made.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>

#include "app/app_language.h"
#include "app/file_renamer_app.h"
#include "app/language_translators.h"
#include "gui/history/history_window.h"
#include "gui/history/translated_history_words.h"
#include "gui/qt_text.h"
#include "gui/translated_outcome_words.h"
#include "pages/name_list/translated_name_list_words.h"
#include "pages/numbering/line_text_view.h"
#include "pages/numbering/numbering_page.h"
#include "pages/numbering/translated_numbering_words.h"
#include "pages/workbook/translated_workbook_words.h"
#include "gui/translated_write_words.h"
#include "tests/support/long_work.h"
#include "tests/support/numbering_preview.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono_literals;

// The texts that stay as they are in every language: the menu that chooses the language says its name in
// both, and each language is named in its own.
const QStringList kLanguageNames{QStringLiteral("语言 / Language"), QStringLiteral("中文")};

// Besides the ideographs, the ranges take in CJK punctuation and the full-width forms, so a
// leftover "（" or "：" is caught even among English words. The arrow "→" and the ellipsis "…" lie
// outside them and may appear in English texts.
bool holds_chinese(const QString& text) {
    static const QRegularExpression han(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return han.match(text).hasMatch();
}

// The first rows of a view's model, with its column headings.
void add_model_texts(const QAbstractItemView& view, QStringList& texts) {
    const QAbstractItemModel* model = view.model();
    if (!model) return;
    for (int column = 0; column < model->columnCount(); ++column) {
        texts << model->headerData(column, Qt::Horizontal).toString();
        // The cap of 50 keeps a long list from slowing the check. Only top-level rows are read, as
        // no parent index is passed.
        for (int row = 0; row < std::min(model->rowCount(), 50); ++row) {
            const QModelIndex index = model->index(row, column);
            // A role without data gives an invalid QVariant, whose toString() is empty and so
            // never counts as Chinese.
            texts << model->data(index).toString() << model->data(index, Qt::ToolTipRole).toString();
        }
    }
}

// Every text a window shows its user: titles, labels, buttons, group titles, the entries of choice boxes,
// tab titles, tooltips, accessible names, placeholders, the rows and headings of views, and the texts of
// its actions (the menu bar's menus and entries).
QStringList shown_texts(const QWidget& window) {
    // The window's own title is put in first, because findChildren returns descendants and not the
    // object itself. Hidden widgets are among those descendants, so pages that are not current
    // contribute their texts too.
    QStringList texts{window.windowTitle()};
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription() << w->windowTitle();
        if (const auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(w)) texts << group->title();
        if (const auto* field = qobject_cast<const QLineEdit*>(w)) texts << field->placeholderText();
        if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        }
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i) << tabs->tabToolTip(i);
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) add_model_texts(*view, texts);
    }
    // QAction::toolTip() falls back to the action's text when no tooltip was set, so a text may
    // come up twice.
    for (const QAction* action : window.findChildren<QAction*>()) texts << action->text() << action->toolTip();
    return texts;
}

// The exemption is for whole texts: a longer sentence that merely contains "中文" is still reported.
// Repeats are dropped, so a failure names each offending text once.
QStringList texts_in_chinese(const QStringList& texts) {
    QStringList chinese;
    for (const QString& text : texts) {
        if (holds_chinese(text) && !kLanguageNames.contains(text)) chinese << text;
    }
    chinese.removeDuplicates();
    return chinese;
}

std::string joined(const QStringList& texts) { return utf8_from_qstring(texts.join(QStringLiteral("\n"))); }

// One start of the program as main() makes it, with the settings in a file of the test's own and the boxes
// recorded.
struct Start {
    // Members are initialised in the order they are declared, not as listed here: settings, then
    // the language read from them, then the translators for it, then the window, then the app.
    Start(const QString& settings_file, const TempFolder& journals)
        : settings(settings_file, QSettings::IniFormat),
          language(remembered_language(settings)),
          translators(language),
          app(&window, language) {
        auto recording = std::make_unique<RecordingDialogs>();
        // The pointer is taken before the move, since `recording` is empty afterwards.
        dialogs = recording.get();
        app.set_dialogs(std::move(recording));
        // Keeps the record of runs in the test's own folder, so that the history shows this test's
        // runs.
        app.set_journal_folder(journals.path());
        // The app gets a pointer to a member declared before it, which therefore outlives it.
        app.use_settings(&settings);
        window.show();
        QApplication::processEvents();
    }

    // The user's choice in the menu "语言 / Language", which the next start follows.
    void choose(const char* language_action) {
        auto* action = window.findChild<QAction*>(QString::fromLatin1(language_action));
        // On a missing action this leaves only choose(); the settings stay as they were and the
        // calling test continues.
        ASSERT_NE(action, nullptr) << language_action;
        action->trigger();
        app.save_settings();
        // Writes the choice to the file at once. A later Start opens the same file with its own
        // QSettings and reads the language from there; this window keeps the language it was made
        // with.
        settings.sync();
    }

    QString preview() const { return shown_numbering_preview(*app.numbering_page()); }

    // Looks the button up by its label, so finding it also proves that the label is in the
    // expected language. The result is null after a failure, and a caller that goes on to use the
    // button must check it.
    QPushButton* numbering_button(const QString& text) const {
        for (QPushButton* button : app.numbering_page()->findChildren<QPushButton*>()) {
            if (button->text() == text) return button;
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    // Must stay first: `language` is read from it, and `translators` and `app` depend on that
    // language in turn.
    QSettings settings;
    AppLanguage language;
    // Installed before the window is made and removed after it is gone, as in main().
    LanguageTranslators translators;
    // Declared between the translators and the app: its texts need the translators installed, and
    // the app is given its address.
    QMainWindow window;
    FileRenamerApp app;
    // Not owned. It points to the recorder handed to `app`, through which a test reads the boxes
    // shown.
    RecordingDialogs* dialogs = nullptr;
};

// GoogleTest makes a new fixture for each test, so each starts with an empty settings folder and a
// language chosen in one test does not reach the next. Within a test, successive Starts share both
// folders, as successive runs of the program would.
class LanguageTest : public ::testing::Test {
protected:
    QString settings_file() const { return qstring_from_path(config / "settings.ini"); }

    // Starts the program once, chooses English in its menu and quits, so that the next start is in English.
    void choose_english() {
        // Destroyed when this function returns, so its window and translators are gone before the
        // test makes its own Start.
        Start first(settings_file(), journals);
        first.choose("action_language_english");
    }

    TempFolder config;
    TempFolder journals;
};

TEST_F(LanguageTest, TheEnglishWindowShowsNoChineseOnAnyPageOrInItsMenus) {
    choose_english();
    // A folder whose first item would take the name of a subfolder, so that the preview marks a failure.
    TempFolder photos({"p1.jpg", "p2.jpg", "001.jpg/"});
    Start start(settings_file(), journals);
    // An ASSERT, because without English the texts checked below would be Chinese for the wrong
    // reason.
    ASSERT_EQ(start.language, AppLanguage::english);
    start.app.open_folder(qstring_from_path(photos.path()));
    const QString preview = start.preview();
    EXPECT_EQ(preview,
              "p1.jpg  →  001.jpg  (will fail: The new name is taken)\n"
              "p2.jpg  →  002.jpg\n");
    for (int page = 0; page < start.app.nb->count(); ++page) {
        start.app.nb->setCurrentIndex(page);
        // Lets the changes queued by the switch of page take effect before the texts are
        // collected.
        QApplication::processEvents();
        EXPECT_EQ(texts_in_chinese(shown_texts(start.window)), QStringList())
            << "page " << page << ":\n"
            << joined(texts_in_chinese(shown_texts(start.window)));
    }
}

TEST_F(LanguageTest, TheEnglishWindowNamesItsPagesMenusAndControlsInEnglish) {
    choose_english();
    Start start(settings_file(), journals);
    struct Case {
        const char* name;
        QStringList shown;
        QStringList expected;
    };
    // The lists are compared whole, so the order and number of the entries matter as well as their
    // wording.
    QStringList tabs;
    for (int i = 0; i < start.app.nb->count(); ++i) tabs << start.app.nb->tabText(i);
    QStringList menus;
    for (const QAction* menu : start.window.menuBar()->actions()) menus << menu->text();
    auto* order = start.app.numbering_page()->findChild<QComboBox*>(QStringLiteral("t1_order"));
    ASSERT_NE(order, nullptr);
    QStringList orders;
    for (int i = 0; i < order->count(); ++i) orders << order->itemText(i);
    // A missing control gives a text such as "(no t1_reverse)", so the comparison fails with its
    // name instead of dereferencing null.
    const auto text_of = [&](const char* name) {
        auto* button = start.window.findChild<QAbstractButton*>(QString::fromLatin1(name));
        return button ? button->text() : QStringLiteral("(no %1)").arg(QString::fromLatin1(name));
    };
    const Case cases[] = {
        {"the pages", tabs, {"Prefix + Number", "Custom Names", "Names from Excel"}},
        {"the order box",
         orders,
         {"Name (natural order)", "Name (system order)", "Date taken", "Date modified", "File size"}},
        {"the numbering's toggles",
         {text_of("t1_reverse"), text_of("t1_pad_zero"), text_of("t1_skip_hidden")},
         {"Reverse", "Leading zeros", "Skip hidden items"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.shown, c.expected) << joined(c.shown);
    }
    EXPECT_NE(start.numbering_button(QStringLiteral("Random Rename")), nullptr);
    EXPECT_NE(start.numbering_button(QStringLiteral("Start Renaming")), nullptr);
    // An empty menu bar would pass the next check without a single title having been looked at.
    EXPECT_FALSE(menus.isEmpty());
    EXPECT_EQ(texts_in_chinese(menus), QStringList()) << joined(menus);
}

TEST_F(LanguageTest, AnEnglishRunReportsInEnglishFromProgressToSummaryToHistory) {
    choose_english();
    TempFolder photos({"001.jpg/"});
    // Thirty files, p1.jpg to p30.jpg. In natural order p1.jpg comes first and would become
    // 001.jpg, which the subfolder already holds; the other 29 take 002.jpg to 030.jpg. Hence the
    // "29 renamed, 1 failed" expected below.
    for (int i = 1; i <= 30; ++i) photos.write("p" + std::to_string(i) + ".jpg", "x");
    Start start(settings_file(), journals);
    start.app.open_folder(qstring_from_path(photos.path()));
    start.preview();
    QPushButton* rename = start.numbering_button(QStringLiteral("Start Renaming"));
    ASSERT_NE(rename, nullptr);

    // Must stay alive through the click, so that the run lasts long enough for the progress dialog
    // to appear.
    const SlowOperations slow(10ms);
    QString progress_title;
    // Watched rather than timed: the dialog shows once the run has lasted a while, however busy the machine.
    QTimer watch;
    // click() returns only after the run, when the progress dialog is gone. The title is therefore
    // caught by ticks handled during the run, and the first one that is not empty is kept.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* dialog = shown_progress_dialog(); dialog && progress_title.isEmpty())
            progress_title = dialog->windowTitle();
    });
    watch.start(10);
    rename->click();
    watch.stop();
    EXPECT_EQ(progress_title, "Renaming…");

    // back() on an empty vector is undefined, so the test stops here if no box was shown. The
    // summary is the last box of the run.
    ASSERT_FALSE(start.dialogs->boxes.empty());
    const RecordingDialogs::Box& summary = start.dialogs->boxes.back();
    EXPECT_EQ(summary.title, "Done");
    EXPECT_TRUE(summary.text.startsWith("Done: 29 renamed, 1 failed.")) << summary.text.toStdString();
    EXPECT_TRUE(summary.text.contains("Failures (the first ones):\np1.jpg -> 001.jpg: The new name is taken"))
        << summary.text.toStdString();
    EXPECT_EQ(texts_in_chinese({summary.title, summary.text}), QStringList()) << summary.text.toStdString();

    start.app.show_history();
    HistoryWindow* history = start.app.history_window();
    ASSERT_NE(history, nullptr);
    auto* runs = history->findChild<QAbstractItemView*>(QStringLiteral("history_runs"));
    ASSERT_NE(runs, nullptr);
    // Guards the selection below: without a row, index(0, 0) would be invalid and nothing would be
    // selected.
    ASSERT_GT(runs->model()->rowCount(), 0);
    // Makes the run current, so that the texts the window shows for a selected run are checked
    // too, not only the list.
    runs->setCurrentIndex(runs->model()->index(0, 0));
    QApplication::processEvents();
    EXPECT_EQ(history->windowTitle(), "Rename History");
    EXPECT_EQ(texts_in_chinese(shown_texts(*history)), QStringList())
        << joined(texts_in_chinese(shown_texts(*history)));
}

TEST_F(LanguageTest, TheWindowIsChineseByDefaultOnAnEnglishSystem) {
    // The test's environment names an English locale; the default is set too, for a system without it.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // setDefault changes what QLocale() returns but not QLocale::system(), so this line checks the
    // environment itself.
    EXPECT_EQ(QLocale::system().language(), QLocale::English);
    {
        // The block ends the window's life before the default locale is put back.
        Start start(settings_file(), journals);
        // Nothing has been saved in this test's settings file yet, so this is the language used
        // when none is remembered, whatever the locale says.
        EXPECT_EQ(start.language, AppLanguage::chinese);
        EXPECT_EQ(start.app.nb->tabText(0), "按前缀+数字重命名");
        EXPECT_NE(start.numbering_button(QStringLiteral("开始重命名")), nullptr);
        auto* order = start.app.numbering_page()->findChild<QComboBox*>(QStringLiteral("t1_order"));
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->itemText(0), "名称（自然顺序）");
        QStringList menus;
        for (const QAction* menu : start.window.menuBar()->actions()) menus << menu->text();
        // The letter after "&" is the Alt shortcut. It follows in brackets because the Chinese
        // title has no Latin letter to underline.
        EXPECT_EQ(menus, (QStringList{"工具(&T)", "帮助(&H)"}));
    }
    QLocale::setDefault(before);
}

TEST_F(LanguageTest, ChineseChosenAgainBringsTheChineseWindowBack) {
    choose_english();
    {
        // This window is still English. It is closed at the end of the block, so the next Start
        // depends only on what was saved.
        Start english(settings_file(), journals);
        english.choose("action_language_chinese");
    }
    Start start(settings_file(), journals);
    EXPECT_EQ(start.language, AppLanguage::chinese);
    EXPECT_EQ(start.app.nb->tabText(0), "按前缀+数字重命名");
}

// A catalog's translated copy takes each phrase through the translation by its Chinese: a copy whose
// Chinese differs from the default by one character would show that phrase untranslated in English.
TEST(TranslatedWords, WithoutATranslatorEachCatalogEqualsItsDefaults) {
    // No translators are installed in this test, so each phrase comes back as its own source text.
    // Equality then means that the copy and the defaults agree character for character.
    EXPECT_TRUE(translated_outcome_words() == engine::OutcomeWords{});
    EXPECT_TRUE(translated_numbering_words() == numbering::NumberingWords{});
    EXPECT_TRUE(translated_name_list_words() == name_list::NameListWords{});
    EXPECT_TRUE(translated_workbook_words() == workbook::WorkbookWords{});
    EXPECT_TRUE(translated_write_words() == spreadsheet::WriteWords{});
    EXPECT_TRUE(translated_history_words() == history::HistoryWords{});
}

TEST(TranslatedWords, InEnglishTheNumberingCatalogHoldsNoChinese) {
    // Must be installed before the catalog is made on the next line, because the phrases are
    // translated as the catalog is filled.
    const LanguageTranslators english(AppLanguage::english);
    const numbering::NumberingWords words = translated_numbering_words();
    // Written out by hand: a phrase added to NumberingWords is checked only once it is listed
    // here.
    const std::string phrases[] = {words.natural_name,
                                   words.system_name,
                                   words.date_taken,
                                   words.modified_time,
                                   words.file_size,
                                   words.no_folder,
                                   words.nothing_listed_in_preview,
                                   words.nothing_listed,
                                   words.digit_count_not_integer,
                                   words.digit_count_too_large,
                                   words.start_number_not_integer,
                                   words.start_number_too_large,
                                   words.blank_removal_text,
                                   words.nothing_to_change,
                                   words.unreadable_folder,
                                   words.removal_header,
                                   words.digit_count_note,
                                   words.will_fail,
                                   words.becomes_hidden,
                                   words.placed_by_modified_time,
                                   words.numbering_done,
                                   words.removal_done,
                                   words.random_done,
                                   words.left_under_temporary,
                                   words.dates_cancelled,
                                   words.dates_unavailable,
                                   words.dates_unreadable_on_windows};
    for (const std::string& phrase : phrases) EXPECT_FALSE(holds_chinese(qstring_from_utf8(phrase))) << phrase;
}

}  // namespace
