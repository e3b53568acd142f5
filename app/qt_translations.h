#pragma once

class QApplication;

// Loads Qt's own Simplified Chinese texts (the pickers' labels, the standard buttons), whatever the
// system's locale, since every other text of the window is Chinese. Where the translations are not
// installed, Qt's English texts stay.
void install_qt_chinese_translations(QApplication& application);
