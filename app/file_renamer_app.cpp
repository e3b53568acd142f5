#include "app/file_renamer_app.h"

#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <QTabWidget>
#include <QVBoxLayout>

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

    _init_tab_prefix();
    _init_tab_custom();
    _init_tab_excel();
    _enable_drag_drop_on_widgets();
}

FileRenamerApp::~FileRenamerApp() = default;

void FileRenamerApp::set_dialogs(std::unique_ptr<Dialogs> replacement) { dialogs_ = std::move(replacement); }
