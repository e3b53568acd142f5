#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "app/file_renamer_app.h"
#include "app/qt_translations.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Names the user's data folder, where the journals of in-place runs are kept.
    QApplication::setApplicationName(QStringLiteral("qorvane-file-renamer"));
    install_qt_chinese_translations(application);
    QMainWindow window;
    FileRenamerApp app(&window);
    window.show();
    // Once the window is up, so that the question about an interrupted run stands in front of it.
    QTimer::singleShot(0, &window, [&app] { app.offer_recovery(); });
    return QApplication::exec();
}
