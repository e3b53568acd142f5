#include "app/file_renamer_app.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWidget>

#include "pages/workbook/rule_table_model.h"

namespace {

QPushButton* make_button(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(text);
    return button;
}

// A titled group holding an entry field that stretches and a button at its right.
QGroupBox* make_path_group(const QString& title, QLineEdit* field, QPushButton* button, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(6);
    field->setParent(group);
    button->setParent(group);
    row->addWidget(field, 1);
    row->addWidget(button);
    return group;
}

}  // namespace

void FileRenamerApp::_init_tab_excel() {
    tab3 = new QWidget(nb);
    tab3->setObjectName(QStringLiteral("tab3"));

    t3_entry_folder = new QLineEdit(tab3);
    t3_entry_folder->setObjectName(QStringLiteral("t3_entry_folder"));
    t3_entry_folder->setAccessibleName(QStringLiteral("目标文件夹"));
    t3_folder = BoundText(t3_entry_folder);
    auto* browse = make_button(QStringLiteral("浏览..."), tab3);
    auto* folder_group = make_path_group(QStringLiteral("目标文件夹（可拖入）"), t3_entry_folder, browse, tab3);

    t3_entry_excel = new QLineEdit(tab3);
    t3_entry_excel->setObjectName(QStringLiteral("t3_entry_excel"));
    t3_entry_excel->setAccessibleName(QStringLiteral("Excel文件"));
    t3_excel = BoundText(t3_entry_excel);
    auto* import = make_button(QStringLiteral("导入..."), tab3);
    auto* excel_group = make_path_group(QStringLiteral("Excel 文件（前两列：原文件名、新文件名，可拖入）"),
                                        t3_entry_excel, import, tab3);

    auto* preview_group = new QGroupBox(QStringLiteral("重命名预览"), tab3);
    auto* preview_layout = new QVBoxLayout(preview_group);
    preview_layout->setContentsMargins(8, 8, 8, 8);
    t3_rows = new RuleTableModel(tab3);
    t3_tree = new QTreeView(preview_group);
    t3_tree->setObjectName(QStringLiteral("t3_tree"));
    t3_tree->setAccessibleName(QStringLiteral("重命名预览"));
    t3_tree->setModel(t3_rows);
    t3_tree->setRootIsDecorated(false);
    t3_tree->setItemsExpandable(false);
    // Equal row heights let the view place any of many rows without measuring the rows above it.
    t3_tree->setUniformRowHeights(true);
    t3_tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t3_tree->header()->setStretchLastSection(false);
    t3_tree->setColumnWidth(0, 260);
    t3_tree->setColumnWidth(1, 260);
    t3_tree->setColumnWidth(2, 120);
    preview_layout->addWidget(t3_tree);

    auto* clear = make_button(QStringLiteral("清除"), tab3);
    auto* start = make_button(QStringLiteral("开始重命名"), tab3);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(6);
    buttons->addStretch(1);
    buttons->addWidget(clear);
    buttons->addWidget(start);

    // Each part keeps its own outer spacing, and the spacings of neighbours add up.
    auto* page = new QVBoxLayout(tab3);
    page->setContentsMargins(8, 6, 8, 8);
    page->setSpacing(0);
    page->addWidget(folder_group);
    page->addSpacing(6 + 6);
    page->addWidget(excel_group);
    page->addSpacing(6 + 8);
    page->addWidget(preview_group, 1);
    page->addSpacing(8 + 8);
    page->addLayout(buttons);

    QObject::connect(browse, &QPushButton::clicked, root, [this] { _t3_pick_folder(); });
    QObject::connect(import, &QPushButton::clicked, root, [this] { _t3_pick_excel(); });
    QObject::connect(clear, &QPushButton::clicked, root, [this] { _t3_clear(); });
    QObject::connect(start, &QPushButton::clicked, root, [this] { _t3_start(); });

    nb->addTab(tab3, QStringLiteral("Excel 批量重命名"));
}

void FileRenamerApp::_t3_pick_folder() {
    // The preview shows the workbook's rules, not the folder, so choosing a folder reloads nothing.
    if (const auto folder = dialogs().pick_folder(QStringLiteral("选择目标文件夹"))) t3_folder.set(*folder);
}

void FileRenamerApp::_t3_pick_excel() {
    const auto file = dialogs().pick_file(QStringLiteral("选择Excel文件"), QStringLiteral("Excel files (*.xlsx *.xls)"));
    if (!file) return;
    t3_excel.set(*file);
    _t3_load_excel();
}

void FileRenamerApp::_t3_clear() {
    t3_folder.set(QString());
    t3_excel.set(QString());
    t3_df.reset();
    t3_rows->clear();
}
