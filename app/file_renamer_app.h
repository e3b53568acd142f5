#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QMetaObject>

#include "app/app_language.h"
#include "app/main_menu.h"
#include "engine/journal/journal.h"
#include "gui/dialogs.h"

class HistoryWindow;
class NameListPage;
class NumberingPage;
class QMainWindow;
class QSettings;
class QTabWidget;
class WorkbookPage;

inline constexpr const char* product_web_address = "https://www.qorvane.com";

// The window shell: gives the main window its title, size and font, fills it with the notebook and the
// three pages, and owns the dialogs through which every page shows its boxes and pickers. The pages share
// nothing but the engine; each owns its own controls, state and handlers.
class FileRenamerApp {
    Q_DECLARE_TR_FUNCTIONS(FileRenamerApp)

public:
    // `language` is the one whose translators are installed now, which every text of the window is in.
    explicit FileRenamerApp(QMainWindow* root, AppLanguage language = AppLanguage::chinese);
    ~FileRenamerApp();
    FileRenamerApp(const FileRenamerApp&) = delete;
    FileRenamerApp& operator=(const FileRenamerApp&) = delete;

    // Tests install a recording implementation here; every page uses it from then on.
    void set_dialogs(std::unique_ptr<Dialogs> replacement);
    // Where in-place runs keep their journals; the user's data folder unless a test moves it.
    void set_journal_folder(const std::filesystem::path& folder);

    // At start: offers to restore every run that a crash left unfinished ("恢复原名称" or "稍后", which
    // asks again at the next start), and reports each damaged journal once, never acting on it.
    void offer_recovery();

    // Restores what `settings` remembers (the window's size and place, the page shown, every page's
    // settings, the language chosen) and keeps it there: save_settings() writes it back, "恢复默认设置"
    // clears it. Without a call the window starts with the defaults and remembers nothing, as tests want.
    void use_settings(QSettings* settings);
    void save_settings() const;
    // "恢复默认设置": once the user agrees, every page and the window go back to their defaults and
    // nothing remembered is kept but the language chosen.
    void restore_defaults();
    // An entry of "语言 / Language": remembers the language, which the window speaks from its next start on,
    // and says so in that language, offering to start the program again now when it can.
    void choose_language(AppLanguage language);
    // Starts the program anew and says whether it started; the window then closes. Until one is given,
    // choosing a language offers no restart.
    void set_relauncher(std::function<bool()> relaunch);
    // Opens `folder`, as given on the command line, in the Numbering page with its preview; a path that
    // is not a folder shows the page's usual message there.
    void open_folder(const QString& folder);
    void show_about();
    // Opens the window "重命名记录" (Ctrl+H in the main window), or brings it to the front with its list
    // read again.
    void show_history();
    // Null until show_history() first opens it.
    HistoryWindow* history_window() const { return history_window_; }

    NumberingPage* numbering_page() const { return numbering_page_; }
    NameListPage* name_list_page() const { return name_list_page_; }
    WorkbookPage* workbook_page() const { return workbook_page_; }

    QMainWindow* root = nullptr;
    QTabWidget* nb = nullptr;

private:
    void offer_restore(const engine::PendingRun& pending);

    void place_window_by_default();

    std::unique_ptr<Dialogs> dialogs_;
    QSettings* settings_ = nullptr;
    AppLanguage language_;
    LanguageEntries language_entries_;
    std::function<bool()> relaunch_;
    // Whether a test replaced the dialogs; until then the history window shows boxes over itself.
    bool dialogs_replaced_ = false;
    std::filesystem::path journal_folder_;
    NumberingPage* numbering_page_ = nullptr;
    NameListPage* name_list_page_ = nullptr;
    WorkbookPage* workbook_page_ = nullptr;
    HistoryWindow* history_window_ = nullptr;
    QMetaObject::Connection shown_page_changes_;
};
