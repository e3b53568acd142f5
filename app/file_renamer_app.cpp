#include "app/file_renamer_app.h"

#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/journal_folder.h"
#include "pages/name_list/name_list_page.h"
#include "pages/numbering/numbering_page.h"
#include "pages/workbook/workbook_page.h"

FileRenamerApp::FileRenamerApp(QMainWindow* root_window) : root(root_window), dialogs_(std::make_unique<QtDialogs>(root_window)) {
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

    numbering_page_ = new NumberingPage(*dialogs_, default_journal_folder(), nb);
    nb->addTab(numbering_page_, QStringLiteral("按前缀+数字重命名"));
    name_list_page_ = new NameListPage(*dialogs_, nb);
    nb->addTab(name_list_page_, QStringLiteral("自定义批量重命名"));
    workbook_page_ = new WorkbookPage(*dialogs_, default_journal_folder(), nb);
    nb->addTab(workbook_page_, QStringLiteral("Excel 批量重命名"));
}

FileRenamerApp::~FileRenamerApp() = default;

void FileRenamerApp::set_journal_folder(const std::filesystem::path& folder) {
    numbering_page_->set_journal_folder(folder);
    workbook_page_->set_journal_folder(folder);
}

void FileRenamerApp::set_dialogs(std::unique_ptr<Dialogs> replacement) {
    numbering_page_->set_dialogs(*replacement);
    name_list_page_->set_dialogs(*replacement);
    workbook_page_->set_dialogs(*replacement);
    dialogs_ = std::move(replacement);
}
