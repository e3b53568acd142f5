/*
 * Loads Qt's Chinese texts from the folder where Qt keeps its translations.
 */
#include "app/qt_translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool load_qt_chinese_translations(QTranslator& translator) {
    return translator.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void install_qt_chinese_translations(QApplication& application) {
    // Owned by the application once installed; deleted at once when nothing could be loaded.
    auto* translator = new QTranslator(&application);
    if (load_qt_chinese_translations(*translator)) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}
