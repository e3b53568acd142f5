#include "app/file_renamer_app.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

void FileRenamerApp::_init_tab_custom() {
    tab2 = new QWidget(nb);
    tab2->setObjectName(QStringLiteral("tab2"));
    auto* layout = new QVBoxLayout(tab2);
    t2_entry = new QLineEdit(tab2);
    t2_entry->setObjectName(QStringLiteral("t2_entry"));
    layout->addWidget(t2_entry);
    nb->addTab(tab2, QStringLiteral("自定义批量重命名"));
}

void FileRenamerApp::_t2_load() {}
