#pragma once

class QApplication;
class QTranslator;

// Loads Qt's own Simplified Chinese texts (the pickers' labels, the standard buttons) into `translator`;
// false where the translations are not installed, and Qt's English texts stay.
bool load_qt_chinese_translations(QTranslator& translator);

// Installs them for as long as the application lives, whatever the system's locale, for the Chinese window.
void install_qt_chinese_translations(QApplication& application);
