#include "pages/workbook/workbook_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWidget>

#include "engine/fs/file_system.h"
#include "engine/names/name_rules.h"
#include "engine/text/path_text.h"
#include "engine/text/unicode_text.h"
#include "gui/dialogs.h"
#include "gui/drop_paths.h"
#include "gui/drop_target.h"
#include "gui/folder_drop.h"
#include "gui/qt_text.h"
#include "gui/run_texts.h"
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

// An existing regular file whose extension, lower-cased, is ".xlsx", ".xls", ".csv", ".tsv" or ".txt".
bool is_workbook_file(const QString& path) {
    const std::filesystem::path file = path_from_qstring(path);
    if (!engine::fs::is_regular_file(file)) return false;
    const std::string name = engine::utf8_from_path(file.filename());
    const std::string ext = engine::text::to_lower(engine::split_extension(name).second);
    return ext == ".xlsx" || ext == ".xls" || ext == ".csv" || ext == ".tsv" || ext == ".txt";
}

}  // namespace

WorkbookPage::WorkbookPage(Dialogs& dialogs, std::filesystem::path journal_folder, QWidget* parent)
    : QWidget(parent), dialogs_(&dialogs), runs_(this, std::move(journal_folder)) {
    setObjectName(QStringLiteral("tab3"));

    entry_folder_ = new QLineEdit(this);
    entry_folder_->setObjectName(QStringLiteral("t3_entry_folder"));
    entry_folder_->setAccessibleName(QStringLiteral("目标文件夹"));
    auto* browse_button = make_button(QStringLiteral("浏览..."), this);
    auto* folder_group = make_path_group(QStringLiteral("目标文件夹（可拖入）"), entry_folder_, browse_button, this);

    entry_excel_ = new QLineEdit(this);
    entry_excel_->setObjectName(QStringLiteral("t3_entry_excel"));
    entry_excel_->setAccessibleName(QStringLiteral("Excel文件"));
    auto* import_button = make_button(QStringLiteral("导入..."), this);
    auto* excel_group = make_path_group(QStringLiteral("Excel 文件（前两列：原文件名、新文件名，可拖入）"),
                                        entry_excel_, import_button, this);

    auto* preview_group = new QGroupBox(QStringLiteral("重命名预览"), this);
    auto* preview_layout = new QVBoxLayout(preview_group);
    preview_layout->setContentsMargins(8, 8, 8, 8);
    rows_ = new RuleTableModel(this);
    tree_ = new QTreeView(preview_group);
    tree_->setObjectName(QStringLiteral("t3_tree"));
    tree_->setAccessibleName(QStringLiteral("重命名预览"));
    tree_->setModel(rows_);
    tree_->setRootIsDecorated(false);
    tree_->setItemsExpandable(false);
    // Equal row heights let the view place any of many rows without measuring the rows above it.
    tree_->setUniformRowHeights(true);
    tree_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tree_->header()->setStretchLastSection(false);
    tree_->setColumnWidth(0, 200);
    tree_->setColumnWidth(1, 200);
    tree_->setColumnWidth(RuleTableModel::match_column, 250);
    tree_->setColumnWidth(RuleTableModel::status_column, 210);
    preview_layout->addWidget(tree_);

    auto* clear_button = make_button(QStringLiteral("清除"), this);
    auto* start_button = make_button(QStringLiteral("开始重命名"), this);
    undo_button_ = make_button(qstring_from_utf8(undo_button_text), this);
    undo_button_->setObjectName(QStringLiteral("t3_undo"));
    undo_button_->setEnabled(false);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(6);
    buttons->addStretch(1);
    buttons->addWidget(undo_button_);
    buttons->addWidget(clear_button);
    buttons->addWidget(start_button);

    // Each part keeps its own outer spacing, and the spacings of neighbours add up.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 8);
    page->setSpacing(0);
    page->addWidget(folder_group);
    page->addSpacing(6 + 6);
    page->addWidget(excel_group);
    page->addSpacing(6 + 8);
    page->addWidget(preview_group, 1);
    page->addSpacing(8 + 8);
    page->addLayout(buttons);

    connect(browse_button, &QPushButton::clicked, this, [this] { pick_folder(); });
    connect(import_button, &QPushButton::clicked, this, [this] { pick_excel(); });
    connect(entry_excel_, &QLineEdit::returnPressed, this, [this] { load_excel(); });
    connect(clear_button, &QPushButton::clicked, this, [this] { clear(); });
    connect(start_button, &QPushButton::clicked, this, [this] { start(); });
    connect(undo_button_, &QPushButton::clicked, this, [this] { undo_last_run(); });
    auto* undo_shortcut = new QShortcut(QKeySequence::Undo, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(undo_shortcut, &QShortcut::activated, this, [this] { undo_last_run(); });

    install_drop_targets(*this, {{entry_folder_, [this](const QMimeData& data) { on_folder_drop(data); }},
                                 {entry_excel_, [this](const QMimeData& data) { on_excel_drop(data); }}});

    follow_folder_field();
}

void WorkbookPage::set_dialogs(Dialogs& dialogs) { dialogs_ = &dialogs; }

QString WorkbookPage::folder() const { return entry_folder_->text(); }

void WorkbookPage::set_folder(const QString& text) { entry_folder_->setText(text); }

QString WorkbookPage::excel() const { return entry_excel_->text(); }

void WorkbookPage::set_excel(const QString& text) { entry_excel_->setText(text); }

void WorkbookPage::pick_folder() {
    if (const auto picked = dialogs_->pick_folder(QStringLiteral("选择目标文件夹"), picker_folder(folder()))) {
        set_folder(*picked);
        refresh_matches();
    }
}

void WorkbookPage::pick_excel() {
    // The picker opens at the workbook named in the field, else in the folder to be renamed, where the
    // list of names is often kept.
    const QString workbook = excel().trimmed();
    const QString start = engine::fs::is_regular_file(path_from_qstring(workbook)) ? workbook : picker_folder(folder());
    const auto file = dialogs_->pick_file(QStringLiteral("选择Excel文件"),
                                          QStringLiteral("Excel files (*.xlsx *.xls *.csv *.tsv *.txt)"), start);
    if (!file) return;
    set_excel(*file);
    load_excel();
}

void WorkbookPage::clear() {
    set_folder(QString());
    set_excel(QString());
    rules_.reset();
    rows_->clear();
    stop_forecasts();
}

void WorkbookPage::on_folder_drop(const QMimeData& data) {
    if (const auto folder = dropped_folder(data, *dialogs_)) {
        set_folder(*folder);
        refresh_matches();
    }
}

void WorkbookPage::on_excel_drop(const QMimeData& data) {
    const auto paths = dropped_paths(data);
    if (paths.empty()) return;
    for (const auto& path : paths) {
        if (is_workbook_file(path)) {
            set_excel(path);
            load_excel();
            return;
        }
    }
    dialogs_->information(QStringLiteral("提示"), QStringLiteral("请拖入 .xlsx / .xls / .csv / .txt 文件。"));
}
