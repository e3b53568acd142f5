/*
 * Offers a history table to Qt views as four columns of text, with an optional list of row numbers
 * standing between the view's rows and the table's. A new table drops that list, so a filter has
 * to be applied after show(), with numbers that index the table then held. Text is converted anew
 * for each cell a view asks for.
 */
#include "gui/history/item_table_model.h"

#include <QString>

#include "engine/rename/outcome_text.h"
#include "gui/qt_text.h"

namespace {

// The order must match `headings`, which headerData indexes by the same column number.
enum ItemColumn { old_column, new_column, result_column, reason_column };

QString cell_of(const history::ItemTable& table, std::size_t row, int column, const history::HistoryWords& words) {
    switch (column) {
        case old_column: return qstring_from_utf8(engine::shown_name(table.old_name(row)));
        case new_column: return qstring_from_utf8(engine::shown_name(table.new_name(row)));
        case result_column: return qstring_from_utf8(history::result_text(table.result(row), words));
        case reason_column: return qstring_from_utf8(table.reason(row));
    }
    return {};
}

}  // namespace

ItemTableModel::ItemTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// Row numbers chosen for the old table mean nothing in the new one, so table and filter change
// within one reset. A null table shows as no rows.
void ItemTableModel::show(std::shared_ptr<const history::ItemTable> table) {
    beginResetModel();
    table_ = std::move(table);
    rows_ = {};
    filtered_ = false;
    endResetModel();
}

void ItemTableModel::show_rows(std::vector<std::uint32_t> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    // Set even for an empty list, so that a filter matching nothing shows no rows rather than all
    // of them.
    filtered_ = true;
    endResetModel();
}

void ItemTableModel::clear() { show(nullptr); }

// With rows_ holding 2 and 5, view row 1 is table row 5. The row is not checked here; callers must
// pass one below rowCount().
std::size_t ItemTableModel::table_row(int row) const {
    return filtered_ ? rows_[static_cast<std::size_t>(row)] : static_cast<std::size_t>(row);
}

int ItemTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !table_) return 0;
    return static_cast<int>(filtered_ ? rows_.size() : table_->size());
}

int ItemTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings.size());
}

QVariant ItemTableModel::data(const QModelIndex& index, int role) const {
    // This has to come before table_row: without a table rowCount() is 0, so no index passes, and
    // past this line table_ is set and the row is in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const std::size_t row = table_row(index.row());
    // A long reason or name is read whole in its tooltip where the column cuts it off.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    return cell_of(*table_, row, index.column(), words_);
}

QVariant ItemTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(headings.size()))
        return {};
    return tr(headings[static_cast<std::size_t>(section)]);
}
