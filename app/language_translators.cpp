/*
 * Loads at most one translator per language: the program's own for English, Qt's for Chinese. A
 * failed load yields null, which the constructor and destructor skip, so the texts then stay in
 * their source language.
 */
#include "app/language_translators.h"

#include <QCoreApplication>
#include <QTranslator>

#include "app/qt_translations.h"

namespace {

// The program's own translation for `language`, loaded; null for Chinese, the language of its texts, and
// where the translation cannot be loaded.
std::unique_ptr<QTranslator> own_translation(AppLanguage language) {
    if (language == AppLanguage::chinese) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/file_renamer_en.qm"))) return nullptr;
    return translator;
}

std::unique_ptr<QTranslator> qt_translation(AppLanguage language) {
    if (language != AppLanguage::chinese) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!load_qt_chinese_translations(*translator)) return nullptr;
    return translator;
}

}  // namespace

LanguageTranslators::LanguageTranslators(AppLanguage language)
    : own_(own_translation(language)), qt_(qt_translation(language)) {
    if (own_) QCoreApplication::installTranslator(own_.get());
    if (qt_) QCoreApplication::installTranslator(qt_.get());
}

// Takes out what the constructor put in, in reverse order, while the translators still exist.
LanguageTranslators::~LanguageTranslators() {
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    if (own_) QCoreApplication::removeTranslator(own_.get());
}

// Loads the translation afresh on each call and leaves the installed translators alone. A text
// without a translation comes back as its UTF-8 source.
QString text_in(AppLanguage language, const char* context, const char* source) {
    const std::unique_ptr<QTranslator> translator = own_translation(language);
    const QString translated = translator ? translator->translate(context, source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}
