#include "app/file_renamer_app.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

void FileRenamerApp::_init_tab_prefix() {
    tab1 = new QWidget(nb);
    tab1->setObjectName(QStringLiteral("tab1"));
    auto* layout = new QVBoxLayout(tab1);
    t1_entry = new QLineEdit(tab1);
    t1_entry->setObjectName(QStringLiteral("t1_entry"));
    layout->addWidget(t1_entry);
    nb->addTab(tab1, QStringLiteral("按前缀+数字重命名"));
}

void FileRenamerApp::_t1_refresh() {}
