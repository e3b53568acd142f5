#include <QApplication>
#include <QMainWindow>

#include "app/file_renamer_app.h"
#include "app/qt_translations.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    install_qt_chinese_translations(application);
    QMainWindow window;
    FileRenamerApp app(&window);
    window.show();
    return QApplication::exec();
}
