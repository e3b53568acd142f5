#pragma once

#include <functional>

#include "app/app_language.h"

class QAction;
class QMainWindow;

// What the menu bar's entries do; the shell gives each.
struct MainMenuActions {
    std::function<void()> history;
    std::function<void()> restore_defaults;
    std::function<void(AppLanguage)> choose_language;
    std::function<void()> about;
};

// The entries of "语言 / Language", checkable and exclusive.
struct LanguageEntries {
    QAction* chinese = nullptr;
    QAction* english = nullptr;
};

// The menu bar: "工具" (重命名记录… with Ctrl+H, "语言 / Language" with "中文" and "English", 恢复默认设置)
// and "帮助" (关于, 关于 Qt). The language menu and its entries keep their own names in every language, so
// that a user who cannot read the window's language still finds them.
LanguageEntries build_main_menu(QMainWindow& window, const MainMenuActions& actions);
