#include "app/file_renamer_app.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

void FileRenamerApp::_init_tab_excel() {
    tab3 = new QWidget(nb);
    tab3->setObjectName(QStringLiteral("tab3"));
    auto* layout = new QVBoxLayout(tab3);
    t3_entry_folder = new QLineEdit(tab3);
    t3_entry_folder->setObjectName(QStringLiteral("t3_entry_folder"));
    t3_entry_folder->setAccessibleName(QStringLiteral("目标文件夹"));
    layout->addWidget(t3_entry_folder);
    t3_entry_excel = new QLineEdit(tab3);
    t3_entry_excel->setObjectName(QStringLiteral("t3_entry_excel"));
    t3_entry_excel->setAccessibleName(QStringLiteral("Excel文件"));
    layout->addWidget(t3_entry_excel);
    nb->addTab(tab3, QStringLiteral("Excel 批量重命名"));
}

void FileRenamerApp::_t3_load_excel() {}
