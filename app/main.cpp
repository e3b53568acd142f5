#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QSettings>
#include <QTimer>

#include "app/file_renamer_app.h"
#include "app/qt_translations.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Names the user's data folder, where the journals of in-place runs are kept, and the settings.
    QApplication::setApplicationName(QStringLiteral("qorvane-file-renamer"));
    QApplication::setApplicationVersion(QStringLiteral(FILE_RENAMER_VERSION));
    install_qt_chinese_translations(application);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Qorvane文件批量重命名工具"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("在“按前缀+数字重命名”页中打开的文件夹"),
                                 QStringLiteral("[文件夹]"));
    parser.process(application);

    // The platform's place: an ini file under the user's configuration folder, or the registry on Windows.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("qorvane-file-renamer"),
                       QStringLiteral("settings"));
    QMainWindow window;
    FileRenamerApp app(&window);
    app.use_settings(&settings);
    if (!parser.positionalArguments().isEmpty()) app.open_folder(parser.positionalArguments().constFirst());
    QObject::connect(&application, &QApplication::aboutToQuit, &window, [&app] { app.save_settings(); });
    window.show();
    // Once the window is up, so that the question about an interrupted run stands in front of it.
    QTimer::singleShot(0, &window, [&app] { app.offer_recovery(); });
    return QApplication::exec();
}
