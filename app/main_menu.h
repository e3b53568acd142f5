#pragma once

#include <functional>

class QMainWindow;

// What the menu bar's entries do; the shell gives each.
struct MainMenuActions {
    std::function<void()> history;
    std::function<void()> restore_defaults;
    std::function<void()> about;
};

// The menu bar: "工具" (重命名记录… with Ctrl+H, 恢复默认设置) and "帮助" (关于, 关于 Qt).
void build_main_menu(QMainWindow& window, const MainMenuActions& actions);
