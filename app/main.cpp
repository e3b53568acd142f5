#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QProcess>
#include <QSettings>
#include <QTimer>

#include "app/app_language.h"
#include "app/file_renamer_app.h"
#include "app/language_translators.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Names the user's data folder, where the journals of in-place runs are kept, and the settings.
    QApplication::setApplicationName(QStringLiteral("qorvane-file-renamer"));
    QApplication::setApplicationVersion(QStringLiteral(FILE_RENAMER_VERSION));

    // The platform's place: an ini file under the user's configuration folder, or the registry on Windows.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("qorvane-file-renamer"),
                       QStringLiteral("settings"));
    // Before any text is made, the command line's help included.
    const AppLanguage language = remembered_language(settings);
    const LanguageTranslators translators(language);

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main", "Qorvane文件批量重命名工具"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QCoreApplication::translate("main", "在“按前缀+数字重命名”页中打开的文件夹"),
                                 QCoreApplication::translate("main", "[文件夹]"));
    parser.process(application);

    QMainWindow window;
    FileRenamerApp app(&window, language);
    app.use_settings(&settings);
    // The new program reads the settings this one has written; it opens the folder this one was given.
    app.set_relauncher([] {
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    });
    if (!parser.positionalArguments().isEmpty()) app.open_folder(parser.positionalArguments().constFirst());
    QObject::connect(&application, &QApplication::aboutToQuit, &window, [&app] { app.save_settings(); });
    window.show();
    // Once the window is up, so that the question about an interrupted run stands in front of it.
    QTimer::singleShot(0, &window, [&app] { app.offer_recovery(); });
    return QApplication::exec();
}
