#pragma once

class QSettings;

// The language the window speaks: Simplified Chinese unless the user chose English in the menu
// "语言 / Language". It is never taken from the system's locale.
enum class AppLanguage { chinese, english };

// The language `settings` remember ("window/language"); Chinese when they remember none, or one this
// program does not know.
AppLanguage remembered_language(const QSettings& settings);
void remember_language(QSettings& settings, AppLanguage language);
