/*
 * Keeps the chosen language as one settings string. Only an exact "en" reads back as English; a
 * missing entry, "zh_CN" or another string such as "EN" gives Chinese.
 */
#include "app/app_language.h"

#include <QSettings>
#include <QString>

namespace {

constexpr auto language_key = "window/language";
constexpr auto english_value = "en";
constexpr auto chinese_value = "zh_CN";

}  // namespace

AppLanguage remembered_language(const QSettings& settings) {
    const QString value = settings.value(QString::fromLatin1(language_key)).toString();
    return value == QLatin1String(english_value) ? AppLanguage::english : AppLanguage::chinese;
}

void remember_language(QSettings& settings, AppLanguage language) {
    settings.setValue(QString::fromLatin1(language_key),
                      QString::fromLatin1(language == AppLanguage::english ? english_value : chinese_value));
}
