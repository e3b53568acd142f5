#include "app/file_renamer_app.h"

#include <QTabWidget>
#include <QWidget>

void FileRenamerApp::_init_tab_prefix() {
    tab1 = new QWidget(nb);
    tab1->setObjectName(QStringLiteral("tab1"));
    nb->addTab(tab1, QStringLiteral("按前缀+数字重命名"));
}
