#include "app/main_menu.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* add_action(QMenu* menu, const QString& text, const char* object_name, const std::function<void()>& act) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(object_name));
    QObject::connect(action, &QAction::triggered, menu, act);
    return action;
}

}  // namespace

void build_main_menu(QMainWindow& window, const MainMenuActions& actions) {
    QMenuBar* bar = window.menuBar();
    QMenu* tools = bar->addMenu(QStringLiteral("工具(&T)"));
    tools->setObjectName(QStringLiteral("menu_tools"));
    QAction* history = add_action(tools, QStringLiteral("重命名记录…"), "action_history", actions.history);
    history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    tools->addSeparator();
    add_action(tools, QStringLiteral("恢复默认设置"), "action_restore_defaults", actions.restore_defaults);
    QMenu* help = bar->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("menu_help"));
    add_action(help, QStringLiteral("关于"), "action_about", actions.about);
    // Qt's licence asks that users can learn which Qt the program uses.
    add_action(help, QStringLiteral("关于 Qt"), "action_about_qt", [] { QApplication::aboutQt(); });
}
