#pragma once

#include <memory>

#include <QString>

#include "app/app_language.h"

class QTranslator;

// The translators of a language, installed into the application for as long as the object lives, so that
// every text made meanwhile is in that language: the program's own (for English the translation
// file_renamer_en.qm, built into the program as the resource ":/i18n/file_renamer_en.qm"; Chinese is the
// texts' own language and needs none) and Qt's own (its Simplified Chinese for Chinese; for English, Qt's
// texts as they are). Made before the window, since every widget takes its texts when it is made.
class LanguageTranslators {
public:
    explicit LanguageTranslators(AppLanguage language);
    ~LanguageTranslators();
    LanguageTranslators(const LanguageTranslators&) = delete;
    LanguageTranslators& operator=(const LanguageTranslators&) = delete;

private:
    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> qt_;
};

// `source`, of the translation context `context`, as `language` says it, read from that language's
// translation without installing it: what the window says in a language it is not yet in.
QString text_in(AppLanguage language, const char* context, const char* source);
