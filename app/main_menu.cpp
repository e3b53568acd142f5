/*
 * Builds the menu bar and connects each entry to the callback supplied for it; "关于 Qt" alone is
 * handled here. The entries belong to their menus, and the two language entries are returned so
 * that the caller can move the tick later. Ticking them from code does not run the callback, which
 * follows the triggered signal.
 */
#include "app/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// The menu is the connection's context, so the callback is dropped when the menu goes.
QAction* add_action(QMenu* menu, const QString& text, const char* object_name, const std::function<void()>& act) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(object_name));
    QObject::connect(action, &QAction::triggered, menu, act);
    return action;
}

LanguageEntries add_language_menu(QMenu* tools, const std::function<void(AppLanguage)>& choose) {
    QMenu* menu = tools->addMenu(QStringLiteral("语言 / Language"));
    menu->setObjectName(QStringLiteral("menu_language"));
    // Being exclusive, the group clears one language's tick when the other is set.
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const auto add_language = [&](const QString& name, const char* object_name, AppLanguage language) {
        // The callback is captured by copy, because the entry lives on after the caller's
        // MainMenuActions is gone.
        QAction* action = add_action(menu, name, object_name, [choose, language] { choose(language); });
        action->setCheckable(true);
        group->addAction(action);
        return action;
    };
    LanguageEntries entries;
    entries.chinese = add_language(QStringLiteral("中文"), "action_language_chinese", AppLanguage::chinese);
    entries.english = add_language(QStringLiteral("English"), "action_language_english", AppLanguage::english);
    // A starting tick only; the caller sets the one that matches the window's language.
    entries.chinese->setChecked(true);
    return entries;
}

}  // namespace

LanguageEntries build_main_menu(QMainWindow& window, const MainMenuActions& actions) {
    QMenuBar* bar = window.menuBar();
    QMenu* tools = bar->addMenu(QCoreApplication::translate("MainMenu", "工具(&T)"));
    tools->setObjectName(QStringLiteral("menu_tools"));
    QAction* history =
        add_action(tools, QCoreApplication::translate("MainMenu", "重命名记录…"), "action_history", actions.history);
    history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    tools->addSeparator();
    const LanguageEntries languages = add_language_menu(tools, actions.choose_language);
    add_action(tools, QCoreApplication::translate("MainMenu", "恢复默认设置"), "action_restore_defaults",
               actions.restore_defaults);
    QMenu* help = bar->addMenu(QCoreApplication::translate("MainMenu", "帮助(&H)"));
    help->setObjectName(QStringLiteral("menu_help"));
    add_action(help, QCoreApplication::translate("MainMenu", "关于"), "action_about", actions.about);
    // Qt's licence asks that users can learn which Qt the program uses.
    add_action(help, QCoreApplication::translate("MainMenu", "关于 Qt"), "action_about_qt",
               [] { QApplication::aboutQt(); });
    return languages;
}
