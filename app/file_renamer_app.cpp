#include "app/file_renamer_app.h"

#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/main_menu.h"
#include "app/window_size.h"
#include "engine/journal/journal.h"
#include "gui/background_work.h"
#include "gui/history/history_window.h"
#include "gui/journal_folder.h"
#include "gui/page_runs.h"
#include "gui/pending_run_guard.h"
#include "gui/qt_text.h"
#include "gui/return_presses_buttons.h"
#include "gui/run_texts.h"
#include "pages/name_list/name_list_page.h"
#include "pages/numbering/numbering_page.h"
#include "pages/workbook/workbook_page.h"

namespace {

// SimHei first. Where it is missing, a family that holds the Chinese characters comes before Qt's own
// fallback, so that Latin and Chinese text are set in one font: mixed in a row or a list they would
// otherwise take two fonts' line heights and baselines.
QFont window_font() {
    QFont font;
    font.setFamilies({QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei")});
    font.setPointSize(10);
    return font;
}

}  // namespace

FileRenamerApp::FileRenamerApp(QMainWindow* root_window, AppLanguage language)
    : root(root_window),
      dialogs_(std::make_unique<QtDialogs>(root_window)),
      language_(language),
      journal_folder_(default_journal_folder()) {
    //: The window's title; the web address follows it.
    root->setWindowTitle(tr("Qorvane文件批量重命名工具") + QStringLiteral("  ") +
                         QString::fromLatin1(product_web_address));
    // Before any widget exists, so that every one of them is made in it.
    QApplication::setFont(window_font());
    place_window_by_default();
    language_entries_ =
        build_main_menu(*root, {.history = [this] { show_history(); },
                                .restore_defaults = [this] { restore_defaults(); },
                                .choose_language = [this](AppLanguage chosen) { choose_language(chosen); },
                                .about = [this] { show_about(); }});
    (language == AppLanguage::english ? language_entries_.english : language_entries_.chinese)->setChecked(true);

    // Where the screen leaves the window less room than the pages need, the previews and lists give up
    // their height first; below that the notebook scrolls, so every control stays within reach.
    auto* scroll = new QScrollArea(root);
    scroll->setObjectName(QStringLiteral("window_scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* holder = new QWidget(scroll);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(8, 8, 8, 8);
    nb = new QTabWidget(holder);
    nb->setObjectName(QStringLiteral("nb"));
    // The tab bar alone takes the focus; through a focus proxy the notebook would report it as well.
    nb->setFocusProxy(nullptr);
    nb->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(nb);
    scroll->setWidget(holder);
    root->setCentralWidget(scroll);

    numbering_page_ = new NumberingPage(*dialogs_, journal_folder_, nb);
    nb->addTab(numbering_page_, tr("按前缀+数字重命名"));
    name_list_page_ = new NameListPage(*dialogs_, journal_folder_, nb);
    nb->addTab(name_list_page_, tr("自定义批量重命名"));
    workbook_page_ = new WorkbookPage(*dialogs_, journal_folder_, nb);
    nb->addTab(workbook_page_, tr("Excel 批量重命名"));
    // The notebook asks for the room of the page shown only, so that on a small screen a page that fits
    // is shown whole, without the scroll bar that the tallest page would bring.
    const auto ask_room_of_shown_page = [tabs = nb](int shown) {
        for (int i = 0; i < tabs->count(); ++i) {
            const auto policy = i == shown ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            tabs->widget(i)->setSizePolicy(policy, policy);
        }
    };
    ask_room_of_shown_page(nb->currentIndex());
    shown_page_changes_ = QObject::connect(nb, &QTabWidget::currentChanged, nb, ask_room_of_shown_page);
    press_buttons_on_return(*root);
    // The window opens with the cursor in the first page's folder field, where work begins.
    numbering_page_->setFocus();
}

void FileRenamerApp::place_window_by_default() {
    const QRect available = root->screen()->availableGeometry();
    const WindowSizes sizes = window_sizes(available.size(), assumed_window_frame);
    root->resize(sizes.initial);
    root->setMinimumSize(sizes.minimum);
    // Qt centres only a window well smaller than the screen; one cut down to fit is put in the corner of
    // the free area, frame included, so none of it lies under a panel or off the screen.
    if (sizes.initial != full_window_size) root->move(available.topLeft());
}

// The notebook announces a change of page while it takes its pages down; by then nothing is to be resized.
FileRenamerApp::~FileRenamerApp() { QObject::disconnect(shown_page_changes_); }

void FileRenamerApp::set_journal_folder(const std::filesystem::path& folder) {
    journal_folder_ = folder;
    numbering_page_->set_journal_folder(folder);
    name_list_page_->set_journal_folder(folder);
    workbook_page_->set_journal_folder(folder);
    if (history_window_) history_window_->set_journal_folder(folder);
}

void FileRenamerApp::set_dialogs(std::unique_ptr<Dialogs> replacement) {
    numbering_page_->set_dialogs(*replacement);
    name_list_page_->set_dialogs(*replacement);
    workbook_page_->set_dialogs(*replacement);
    if (history_window_) history_window_->set_dialogs(*replacement);
    dialogs_ = std::move(replacement);
    dialogs_replaced_ = true;
}

void FileRenamerApp::show_history() {
    if (!history_window_) {
        // A window of its own that closes with the main window.
        history_window_ = new HistoryWindow(journal_folder_, root);
        if (dialogs_replaced_) history_window_->set_dialogs(*dialogs_);
    }
    history_window_->refresh();
    history_window_->show();
    history_window_->raise();
    history_window_->activateWindow();
}

void FileRenamerApp::offer_recovery() {
    engine::remove_journal_leftovers(journal_folder_);
    for (const engine::JournalRecord& record : engine::list_journals(journal_folder_)) {
        if (!record.damaged) continue;
        dialogs_->warning(tr("警告"), qstring_from_utf8(damaged_journal_message(record.file)));
        // Set aside under another name, so that it is reported once and never read as a journal again.
        std::error_code ec;
        std::filesystem::rename(record.file, std::filesystem::path(record.file).concat(".damaged"), ec);
    }
    for (const engine::PendingRun& pending : engine::pending_runs(journal_folder_)) offer_restore(pending);
}

void FileRenamerApp::offer_restore(const engine::PendingRun& pending) {
    const engine::Survey survey = engine::survey_run(pending.run.file);
    const QString question = qstring_from_utf8(unfinished_run_question(pending, survey));
    const QString title = tr("上次重命名未完成");
    if (survey.folder == engine::FolderState::missing || survey.folder == engine::FolderState::other) {
        const std::optional<int> choice = dialogs_->ask(title, question, {tr("稍后"), tr("不再恢复")});
        if (choice == 1) engine::give_up_restoring(pending.run.file);
        return;
    }
    const std::optional<int> choice = dialogs_->ask(title, question, {tr("恢复原名称"), tr("稍后")});
    if (choice == 0) restore_pending(root, *dialogs_, pending);
}
