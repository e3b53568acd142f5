#include "pages/workbook/rule_table_model.h"

#include <algorithm>

#include <QString>

namespace {

const std::string& cell_of(const RuleRow& row, int column) {
    switch (column) {
        case 0: return row.original;
        case 1: return row.new_name;
        default: return row.status;
    }
}

}  // namespace

RuleTableModel::RuleTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void RuleTableModel::set_rules(const std::vector<RenameRule>& rules) {
    beginResetModel();
    rows_.clear();
    rows_.reserve(rules.size());
    for (const auto& rule : rules) rows_.push_back({rule.original, rule.new_name, status_pending});
    endResetModel();
}

void RuleTableModel::clear() {
    beginResetModel();
    rows_.clear();
    rows_.shrink_to_fit();
    endResetModel();
}

void RuleTableModel::rewrite_rows(const std::vector<RowRewrite>& rewrites) {
    if (rewrites.empty()) return;
    std::size_t first = rows_.size();
    std::size_t last = 0;
    for (const auto& rewrite : rewrites) {
        if (rewrite.idx >= rows_.size()) continue;
        rows_[rewrite.idx] = rewrite.cells;
        first = std::min(first, rewrite.idx);
        last = std::max(last, rewrite.idx);
    }
    if (first > last) return;
    // One notice for the whole span keeps a run over many rules from repainting row by row.
    emit dataChanged(index(static_cast<int>(first), 0),
                     index(static_cast<int>(last), static_cast<int>(column_ids.size()) - 1),
                     {Qt::DisplayRole});
}

int RuleTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RuleTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(column_ids.size());
}

QVariant RuleTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(cell_of(rows_[static_cast<std::size_t>(index.row())], index.column()));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        default:
            return {};
    }
}

QVariant RuleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    switch (role) {
        case Qt::DisplayRole: return QString::fromUtf8(headings[static_cast<std::size_t>(section)]);
        case Qt::UserRole: return QString::fromLatin1(column_ids[static_cast<std::size_t>(section)]);
        default: return {};
    }
}
