/*
 * Installs Qt's Chinese catalogue on the application, which as parent keeps the translator alive;
 * a translator that fails to load is deleted at once.
 */
#include "app/qt_translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void install_qt_chinese_translations(QApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}
