/*
 * Builds the window that lists past runs above and the selected run's items below, and keeps the
 * two in step. Choosing a row and refreshing the list both lead to `selection_changed`, which
 * decides whether items have to be read, then updates the buttons and the count. `shown_`,
 * `table_` and `item_filter_` belong together: they describe the run whose items are on display
 * and are replaced or cleared as a group. The reading itself runs in the background, and its
 * result is put into these members only afterwards.
 */
#include "gui/history/history_window.h"

#include <utility>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include "engine/copies/copy_record.h"
#include "engine/journal/journal_items.h"
#include "gui/background_work.h"
#include "gui/dialogs.h"
#include "gui/history/item_table_model.h"
#include "gui/history/run_list_model.h"
#include "gui/history/run_verdict.h"
#include "gui/history/translated_history_words.h"
#include "gui/qt_text.h"

namespace {

QPushButton* make_button(const QString& text, const char* object_name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(object_name));
    button->setAccessibleName(text);
    return button;
}

QTreeView* make_table_view(QAbstractItemModel* model, const char* object_name, const QString& name, QWidget* parent) {
    auto* view = new QTreeView(parent);
    view->setObjectName(QString::fromLatin1(object_name));
    view->setAccessibleName(name);
    // The view does not take ownership of the model, which stays with its own parent.
    view->setModel(model);
    // Without root decoration and expanding, the tree view looks and acts like a flat table.
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    // Equal row heights let the view place any of many rows without measuring the rows above it.
    view->setUniformRowHeights(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->header()->setStretchLastSection(true);
    return view;
}

// Whether two listings of a run show the same items: its journal or record has gained no items since,
// only perhaps the mark that it was taken back.
bool same_items(const history::RunEntry& a, const history::RunEntry& b) {
    // Going into or out of `in_use` counts as a difference even when the numbers are equal, so the
    // items are then read again.
    return a.file == b.file && a.counted == b.counted && a.items == b.items &&
           (a.state == history::RunState::in_use) == (b.state == history::RunState::in_use);
}

// Either both members are set or both are null; null means the run's file could not be read.
struct LoadedItems {
    std::shared_ptr<const history::ItemTable> table;
    std::unique_ptr<history::ItemFilter> filter;
};

LoadedItems read_items(const history::RunEntry& entry, const history::HistoryWords& words) {
    LoadedItems loaded;
    std::optional<history::ItemTable> table;
    if (entry.is_copy()) {
        if (const std::optional<engine::CopyRecord> record = engine::read_copy_record(entry.file))
            table = history::table_of(*record);
    } else if (const std::optional<engine::JournalItems> items = engine::read_journal_items(entry.file)) {
        table = history::table_of(*items, words);
    }
    if (!table) return loaded;
    auto shared = std::make_shared<const history::ItemTable>(std::move(*table));
    // The filter is built from the shared table because the local one has just been moved from.
    // `shared` itself is given away only after that.
    loaded.filter = std::make_unique<history::ItemFilter>(*shared);
    loaded.table = std::move(shared);
    return loaded;
}

}  // namespace

// Boxes go through the window's own dialogs until `set_dialogs` puts others in their place. No run
// is listed yet: the journal folder is first read by `refresh`, directly or through
// `set_journal_folder`.
HistoryWindow::HistoryWindow(std::filesystem::path journal_folder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      words_(translated_history_words()),
      own_dialogs_(std::make_unique<QtDialogs>(this)),
      dialogs_(own_dialogs_.get()),
      journal_folder_(std::move(journal_folder)) {
    setObjectName(QStringLiteral("history_window"));
    setWindowTitle(tr("重命名记录"));
    resize(1100, 720);
    build();
    update_actions();
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::build() {
    runs_ = new RunListModel(this);
    run_view_ = make_table_view(runs_, "history_runs", tr("重命名记录"), this);
    run_view_->setColumnWidth(0, 150);
    run_view_->setColumnWidth(1, 70);
    run_view_->setColumnWidth(2, 520);
    run_view_->setColumnWidth(3, 70);
    run_view_->setColumnWidth(4, 70);
    // The connection has to follow the creation of the view with its model, because setting a
    // model gives a view a new selection model.
    connect(run_view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { selection_changed(); });

    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("history_verdict"));
    verdict_->setWordWrap(true);
    verdict_->setTextFormat(Qt::PlainText);

    take_back_button_ = make_button(tr("撤销此次重命名"), "history_take_back", this);
    restore_button_ = make_button(tr("恢复原名称"), "history_restore", this);
    export_button_ = make_button(tr("导出…"), "history_export", this);
    open_button_ = make_button(tr("打开文件夹"), "history_open_folder", this);
    refresh_button_ = make_button(tr("刷新"), "history_refresh", this);
    connect(take_back_button_, &QPushButton::clicked, this, &HistoryWindow::take_back);
    connect(restore_button_, &QPushButton::clicked, this, &HistoryWindow::restore);
    connect(export_button_, &QPushButton::clicked, this, &HistoryWindow::export_items);
    connect(open_button_, &QPushButton::clicked, this, &HistoryWindow::open_folder);
    connect(refresh_button_, &QPushButton::clicked, this, &HistoryWindow::refresh);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(6);
    buttons->addWidget(take_back_button_);
    buttons->addWidget(restore_button_);
    buttons->addWidget(export_button_);
    buttons->addWidget(open_button_);
    buttons->addStretch(1);
    buttons->addWidget(refresh_button_);

    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("history_filter"));
    filter_->setAccessibleName(tr("筛选"));
    filter_->setPlaceholderText(tr("筛选：原名称、新名称或原因中含有的文字"));
    filter_->setClearButtonEnabled(true);
    connect(filter_, &QLineEdit::textChanged, this, [this] { apply_filter(); });
    item_count_ = new QLabel(this);
    item_count_->setObjectName(QStringLiteral("history_item_count"));
    auto* filter_row = new QHBoxLayout();
    filter_row->addWidget(filter_, 1);
    filter_row->addWidget(item_count_);

    items_ = new ItemTableModel(this);
    item_view_ = make_table_view(items_, "history_items", tr("这次重命名的项目"), this);
    item_view_->setColumnWidth(0, 320);
    item_view_->setColumnWidth(1, 320);
    item_view_->setColumnWidth(2, 70);

    auto* top = new QWidget(this);
    auto* top_layout = new QVBoxLayout(top);
    top_layout->setContentsMargins(0, 0, 0, 0);
    top_layout->addWidget(run_view_, 1);
    top_layout->addWidget(verdict_);
    top_layout->addLayout(buttons);
    auto* bottom = new QWidget(this);
    auto* bottom_layout = new QVBoxLayout(bottom);
    bottom_layout->setContentsMargins(0, 0, 0, 0);
    bottom_layout->addLayout(filter_row);
    bottom_layout->addWidget(item_view_, 1);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(top);
    splitter->addWidget(bottom);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    // Keeps the user from dragging the handle until one half disappears.
    splitter->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(splitter);

    // A plain QWidget, unlike a QDialog, does not close on Esc by itself.
    auto* close_shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close_shortcut, &QShortcut::activated, this, &QWidget::close);
}

// The window does not take ownership, so `dialogs` has to outlive its use here. The window's own
// dialogs stay allocated.
void HistoryWindow::set_dialogs(Dialogs& dialogs) { dialogs_ = &dialogs; }

void HistoryWindow::set_journal_folder(std::filesystem::path folder) {
    journal_folder_ = std::move(folder);
    refresh();
}

void HistoryWindow::refresh() {
    // Copied before the list is replaced, and found again by file, not by row: if one new run is
    // listed ahead of it, row 0 has become row 1.
    const std::optional<history::RunEntry> selected = selected_run();
    runs_->show(history::list_runs(journal_folder_));
    // Nothing is selected for the user: a run's items are read only once they are asked for.
    if (selected && select_run(selected->file)) return;
    // There is no run to go back to: none was selected, or its file is no longer listed. The call
    // brings items, buttons and count in line with what is current now.
    selection_changed();
}

bool HistoryWindow::select_run(const std::filesystem::path& file) {
    const std::vector<history::RunEntry>& entries = runs_->entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].file != file) continue;
        const QModelIndex index = runs_->index(static_cast<int>(i), 0);
        // Setting the row that is current already announces nothing, yet its listing may have changed.
        if (run_view_->currentIndex() == index) {
            selection_changed();
        } else {
            // Moving to another row reaches `selection_changed` through the signal connected in
            // `build`, so it is not called here as well.
            run_view_->setCurrentIndex(index);
        }
        return true;
    }
    return false;
}

std::optional<history::RunEntry> HistoryWindow::selected_run() const {
    const QModelIndex current = run_view_->currentIndex();
    if (!current.isValid()) return std::nullopt;
    // The view's row serves directly as index into the entries, which holds as long as no sorting
    // or filtering model sits between them. The entry is returned as a copy, so callers can keep
    // it while a refresh replaces the list.
    return runs_->entries()[static_cast<std::size_t>(current.row())];
}

void HistoryWindow::selection_changed() {
    const std::optional<history::RunEntry> entry = selected_run();
    if (!entry) {
        shown_.reset();
        table_.reset();
        item_filter_.reset();
        items_->clear();
    } else if (!shown_ || !same_items(*shown_, *entry)) {
        // Reached for another run, or for the same one with different numbers, such as 40 items
        // when it was read and 55 now.
        show_items_of(*entry);
    } else {
        // The loaded table and filter are kept, and only the listing is replaced: 40 items before
        // and after an undo mean no second read, yet the new state is remembered.
        shown_ = *entry;
    }
    // Comes after the reading, because the export button depends on `table_`.
    update_actions();
    show_item_count();
}

void HistoryWindow::show_items_of(const history::RunEntry& entry) {
    LoadedItems loaded;
    // A damaged run is not read at all. `loaded` stays empty, so `table_` becomes null and the
    // count label says that the items cannot be read.
    if (entry.state != history::RunState::damaged) {
        loaded = run_in_background<LoadedItems>(this, WorkKind::reading_record,
                                                [&](WorkProgress&) { return read_items(entry, words_); });
    }
    // Replaced only once the reading is over, so `shown_` does not name a run whose items are
    // still on their way.
    shown_ = entry;
    table_ = std::move(loaded.table);
    item_filter_ = std::move(loaded.filter);
    // The model gets the new table first; then the text still in the filter box from the previous
    // run is applied to it. Without a filter that second step does nothing, so this line alone
    // also empties the view.
    items_->show(table_);
    apply_filter();
}

void HistoryWindow::apply_filter() {
    // No filter means that no run is shown or its items could not be read. The typed text stays in
    // the box and takes effect with the next run that loads.
    if (!item_filter_) return;
    const std::string typed = utf8_from_qstring(filter_->text());
    if (typed.empty()) {
        items_->show(table_);
    } else {
        items_->show_rows(item_filter_->matching(typed));
    }
    show_item_count();
}

void HistoryWindow::show_item_count() {
    if (!shown_) {
        item_count_->clear();
        return;
    }
    // A run without a table is told apart from a readable one with no items, which gets a count of
    // 0.
    if (!table_) {
        item_count_->setText(tr("无法读取这次的项目"));
        return;
    }
    const int shown = items_->rowCount();
    const auto total = static_cast<qsizetype>(items_->total());
    // With 12 of 300 items matching, both numbers appear; a filter that matches everything reads
    // like no filter. The total goes in as the count argument, which fills %n and selects the
    // plural form, while %1 is filled by `arg`.
    item_count_->setText(shown == total ? tr("共 %n 项", nullptr, static_cast<int>(total))
                                        : tr("显示 %1 项，共 %n 项", nullptr, static_cast<int>(total)).arg(shown));
}

void HistoryWindow::update_actions() {
    const std::optional<history::RunEntry> entry = selected_run();
    // The note and the take-back and restore buttons all follow this one verdict. The actions ask
    // the same function again when clicked.
    const history::TakeBackVerdict verdict = entry ? history::verdict_of(*entry, words_) : history::TakeBackVerdict{};
    if (entry) {
        verdict_->setText(qstring_from_utf8(verdict.note));
    } else {
        // An empty list and a list without a selection get different hints, since only the second
        // leaves the user something to choose.
        verdict_->setText(runs_->entries().empty() ? tr("还没有任何记录。") : tr("选择一条记录，查看其中的项目。"));
    }
    const bool copy = entry && entry->is_copy();
    const QString take_back_text = copy ? tr("撤销此次复制") : tr("撤销此次重命名");
    take_back_button_->setText(take_back_text);
    // `make_button` set this name once from the first text, so without this line a screen reader
    // would go on announcing a rename for a copy run.
    take_back_button_->setAccessibleName(take_back_text);
    take_back_button_->setEnabled(verdict.way == history::TakeBackWay::undo ||
                                  verdict.way == history::TakeBackWay::trash_copies);
    restore_button_->setVisible(verdict.way == history::TakeBackWay::restore);
    export_button_->setEnabled(table_ && !table_->empty());
    open_button_->setEnabled(entry && !entry->folder.empty());
}
