#include "app/file_renamer_app.h"

#include <QTabWidget>
#include <QWidget>

void FileRenamerApp::_init_tab_custom() {
    tab2 = new QWidget(nb);
    tab2->setObjectName(QStringLiteral("tab2"));
    nb->addTab(tab2, QStringLiteral("自定义批量重命名"));
}
