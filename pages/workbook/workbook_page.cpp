/*
 * Builds the workbook page and handles its fields, buttons, pickers and drops. The constructor
 * makes the controls first and then attaches what depends on them: drop targets, the folder
 * forecast, hints and remembered values. Later, whatever changes the folder by pick, drop or
 * settings calls refresh_matches, and whatever names a new workbook sets the field and calls
 * load_excel.
 */
#include "pages/workbook/workbook_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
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
#include "gui/form_widgets.h"
#include "gui/path_row.h"
#include "gui/qt_text.h"
#include "pages/workbook/rule_table_model.h"

namespace {

// An existing regular file whose extension, lower-cased, is ".xlsx", ".xls", ".csv", ".tsv" or ".txt".
bool is_workbook_file(const QString& path) {
    const std::filesystem::path file = path_from_qstring(path);
    // A folder called "names.xlsx" is turned down here, before its extension is looked at.
    if (!engine::fs::is_regular_file(file)) return false;
    const std::string name = engine::utf8_from_path(file.filename());
    // Lower-casing makes "Names.XLSX" count as ".xlsx".
    const std::string ext = engine::text::to_lower(engine::split_extension(name).second);
    return ext == ".xlsx" || ext == ".xls" || ext == ".csv" || ext == ".tsv" || ext == ".txt";
}

}  // namespace

// The dialogs are kept as a plain pointer, so the object passed in must outlive the page or be
// replaced through set_dialogs.
WorkbookPage::WorkbookPage(Dialogs& dialogs, std::filesystem::path journal_folder, QWidget* parent)
    : QWidget(parent), dialogs_(&dialogs), runs_(this, std::move(journal_folder)) {
    setObjectName(QStringLiteral("tab3"));
    const PathRow folder_row = make_path_row({.title = tr("目标文件夹（可拖入）"),
                                              .field_name = "t3_entry_folder",
                                              .field_accessible_name = tr("目标文件夹"),
                                              .gap_after_button = 0},
                                             this, [this] { pick_folder(); });
    entry_folder_ = folder_row.field;
    const PathRow excel_row = make_path_row(
        {.title = tr("Excel 文件（前两列：原文件名、新文件名，可拖入）"),
         .field_name = "t3_entry_excel",
         .field_accessible_name = tr("Excel文件"),
         .button_text = tr("导入..."),
         .gap_after_button = 0},
        this, [this] { pick_excel(); }, [this] { load_excel(); });
    entry_excel_ = excel_row.field;

    // Each part keeps its own outer spacing, and the spacings of neighbours add up.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 8);
    page->setSpacing(0);
    page->addWidget(folder_row.group);
    // Written as sums of the two neighbours' own spacings: 12 pixels here, then 14 above the
    // preview and 16 above the buttons.
    page->addSpacing(6 + 6);
    page->addWidget(excel_row.group);
    page->addSpacing(6 + 8);
    // The stretch factor of 1 gives the preview the spare height when the window grows.
    page->addWidget(make_preview_group(), 1);
    page->addSpacing(8 + 8);
    page->addLayout(make_button_row());

    install_drop_targets(*this, {{entry_folder_, [this](const QMimeData& data) { on_folder_drop(data); }},
                                 {entry_excel_, [this](const QMimeData& data) { on_excel_drop(data); }}});
    // Needs entry_folder_, and creates the timer and the forecaster that refresh_matches and
    // stop_forecasts use without a null check, so it must run before either is called.
    follow_folder_field();
    add_hints();
    // Built last because the field must exist. Only the folder field is listed, so the workbook's
    // path is not among the remembered values.
    remembered_.emplace(std::vector<QWidget*>{entry_folder_});
}

// Creates rows_ and tree_, which are null until then; the model belongs to the page and the view
// to the group.
QGroupBox* WorkbookPage::make_preview_group() {
    auto* group = new QGroupBox(tr("重命名预览"), this);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(8, 8, 8, 8);
    rows_ = new RuleTableModel(this);
    tree_ = new QTreeView(group);
    tree_->setObjectName(QStringLiteral("t3_tree"));
    tree_->setAccessibleName(tr("重命名预览"));
    tree_->setModel(rows_);
    tree_->setRootIsDecorated(false);
    tree_->setItemsExpandable(false);
    // Equal row heights let the view place any of many rows without measuring the rows above it.
    tree_->setUniformRowHeights(true);
    tree_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Keeps the status column at the width set below instead of letting it fill the rest of the
    // view.
    tree_->header()->setStretchLastSection(false);
    // Widths take effect only once the model is set, since the header has no sections before that.
    // Together the four columns take 200 + 200 + 250 + 210 = 860 pixels.
    tree_->setColumnWidth(0, 200);
    tree_->setColumnWidth(1, 200);
    tree_->setColumnWidth(RuleTableModel::match_column, 250);
    tree_->setColumnWidth(RuleTableModel::status_column, 210);
    layout->addWidget(tree_);
    return group;
}

QHBoxLayout* WorkbookPage::make_button_row() {
    auto* export_button = make_button<QPushButton>(tr("导出当前名称…"), "t3_export", this);
    auto* clear_button = make_button<QPushButton>(tr("清除"), nullptr, this);
    auto* start_button = make_button<QPushButton>(tr("开始重命名"), nullptr, this);
    export_result_button_ = make_button<QPushButton>(tr("导出结果…"), "t3_export_result", this);
    // Nothing can be exported until the page has run.
    export_result_button_->setEnabled(false);
    connect(export_button, &QPushButton::clicked, this, [this] { export_names(); });
    connect(export_result_button_, &QPushButton::clicked, this, [this] { export_result(); });
    connect(clear_button, &QPushButton::clicked, this, [this] { clear(); });
    connect(start_button, &QPushButton::clicked, this, [this] { start(); });
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(6);
    buttons->addWidget(export_button);
    buttons->addStretch(1);
    buttons->addWidget(export_result_button_);
    buttons->addWidget(runs_.make_undo_button("t3_undo", [this] { undo_last_run(); }));
    buttons->addWidget(clear_button);
    buttons->addWidget(start_button);
    return buttons;
}

void WorkbookPage::set_dialogs(Dialogs& dialogs) { dialogs_ = &dialogs; }

void WorkbookPage::apply_settings(const QVariantHash& values) {
    remembered_->apply(values);
    // The restored text does not start a forecast by itself, so it is asked for here.
    refresh_matches();
}

QString WorkbookPage::folder() const { return entry_folder_->text(); }

// setText does not emit textEdited, the signal that starts the match timer, so a caller that wants
// a forecast must call refresh_matches itself.
void WorkbookPage::set_folder(const QString& text) { entry_folder_->setText(text); }

QString WorkbookPage::excel() const { return entry_excel_->text(); }

void WorkbookPage::set_excel(const QString& text) { entry_excel_->setText(text); }

void WorkbookPage::pick_folder() {
    if (const auto picked = dialogs_->pick_folder(tr("选择目标文件夹"), picker_folder(folder()))) {
        set_folder(*picked);
        refresh_matches();
    }
}

void WorkbookPage::pick_excel() {
    // The picker opens at the workbook named in the field, else in the folder to be renamed, where the
    // list of names is often kept.
    const QString workbook = excel().trimmed();
    // An empty field or a path that is no longer a regular file falls back to the folder.
    const QString start = engine::fs::is_regular_file(path_from_qstring(workbook)) ? workbook : picker_folder(folder());
    const auto file =
        dialogs_->pick_file(tr("选择Excel文件"), tr("Excel files (*.xlsx *.xls *.csv *.tsv *.txt)"), start);
    // A dismissed picker leaves the field and the loaded rules as they were.
    if (!file) return;
    set_excel(*file);
    load_excel();
}

void WorkbookPage::clear() {
    set_folder(QString());
    set_excel(QString());
    rules_.reset();
    rows_->clear();
    // Stops both the waiting timer and a forecast in flight, so neither brings back matches for
    // the rules just dropped.
    stop_forecasts();
}

void WorkbookPage::on_folder_drop(const QMimeData& data) {
    // Without a usable folder in the drop, the field and the forecast stay as they are.
    if (const auto folder = dropped_folder(data, *dialogs_)) {
        set_folder(*folder);
        refresh_matches();
    }
}

void WorkbookPage::on_excel_drop(const QMimeData& data) {
    const auto paths = dropped_paths(data);
    // A drop that carries no paths is passed over without a message.
    if (paths.empty()) return;
    // The first suitable file wins and the rest are ignored: of "a.png", "b.csv" and "c.xlsx",
    // dropped in that order, "b.csv" is loaded. The message below appears only when none fits.
    for (const auto& path : paths) {
        if (is_workbook_file(path)) {
            set_excel(path);
            load_excel();
            return;
        }
    }
    dialogs_->information(tr("提示"), tr("请拖入 .xlsx / .xls / .csv / .txt 文件。"));
}
