#include "app/file_renamer_app.h"

#include <QTabWidget>
#include <QWidget>

void FileRenamerApp::_init_tab_excel() {
    tab3 = new QWidget(nb);
    tab3->setObjectName(QStringLiteral("tab3"));
    nb->addTab(tab3, QStringLiteral("Excel 批量重命名"));
}
