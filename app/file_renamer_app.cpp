#include "app/file_renamer_app.h"

#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <QTabWidget>
#include <QVBoxLayout>

#include "engine/journal.h"
#include "gui/background_work.h"
#include "gui/journal_folder.h"
#include "gui/page_runs.h"
#include "gui/qt_text.h"
#include "gui/run_texts.h"
#include "pages/name_list/name_list_page.h"
#include "pages/numbering/numbering_page.h"
#include "pages/workbook/workbook_page.h"

FileRenamerApp::FileRenamerApp(QMainWindow* root_window)
    : root(root_window), dialogs_(std::make_unique<QtDialogs>(root_window)), journal_folder_(default_journal_folder()) {
    root->setWindowTitle(QStringLiteral("Qorvane文件批量重命名工具  ") + QString::fromLatin1(product_web_address));
    root->resize(980, 850);
    root->setMinimumSize(900, 600);
    // Where SimHei is missing, Qt's font matching falls back to a family that has the glyphs.
    QApplication::setFont(QFont(QStringLiteral("SimHei"), 10));

    auto* holder = new QWidget(root);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(8, 8, 8, 8);
    nb = new QTabWidget(holder);
    nb->setObjectName(QStringLiteral("nb"));
    layout->addWidget(nb);
    root->setCentralWidget(holder);

    numbering_page_ = new NumberingPage(*dialogs_, journal_folder_, nb);
    nb->addTab(numbering_page_, QStringLiteral("按前缀+数字重命名"));
    name_list_page_ = new NameListPage(*dialogs_, nb);
    nb->addTab(name_list_page_, QStringLiteral("自定义批量重命名"));
    workbook_page_ = new WorkbookPage(*dialogs_, journal_folder_, nb);
    nb->addTab(workbook_page_, QStringLiteral("Excel 批量重命名"));
}

FileRenamerApp::~FileRenamerApp() = default;

void FileRenamerApp::set_journal_folder(const std::filesystem::path& folder) {
    journal_folder_ = folder;
    numbering_page_->set_journal_folder(folder);
    workbook_page_->set_journal_folder(folder);
}

void FileRenamerApp::set_dialogs(std::unique_ptr<Dialogs> replacement) {
    numbering_page_->set_dialogs(*replacement);
    name_list_page_->set_dialogs(*replacement);
    workbook_page_->set_dialogs(*replacement);
    dialogs_ = std::move(replacement);
}

void FileRenamerApp::offer_recovery() {
    for (const engine::JournalRecord& record : engine::list_journals(journal_folder_)) {
        if (record.damaged) {
            dialogs_->warning(QStringLiteral("警告"), qstring_from_utf8(damaged_journal_message(record.file)));
            // Set aside under another name, so that it is reported once and never read as a journal again.
            std::error_code ec;
            std::filesystem::rename(record.file, std::filesystem::path(record.file).concat(".damaged"), ec);
        } else if (!record.finished && !record.undone && !record.in_use) {
            offer_restore(record.file, record.folder, record.items);
        }
    }
}

void FileRenamerApp::offer_restore(const std::filesystem::path& journal, const std::string& folder, std::size_t items) {
    const std::optional<int> choice = dialogs_->ask(QStringLiteral("上次重命名未完成"),
                                                    qstring_from_utf8(unfinished_run_question(folder, items)),
                                                    {QStringLiteral("恢复原名称"), QStringLiteral("稍后")});
    if (choice != 0) return;
    const engine::RenameResult result =
        run_in_background<engine::RenameResult>(root, PageRuns::renaming_text(), true, [&](WorkProgress& progress) {
            return engine::restore_unfinished(journal, progress.run_options({}));
        });
    if (result.cancelled) {
        dialogs_->information(QStringLiteral("提示"), qstring_from_utf8(cancelled_message));
        return;
    }
    dialogs_->information(QStringLiteral("完成"), qstring_from_utf8(restore_summary(result)));
}
