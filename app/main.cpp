#include <QApplication>
#include <QMainWindow>

#include "app/file_renamer_app.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    FileRenamerApp app(&window);
    window.show();
    return QApplication::exec();
}
