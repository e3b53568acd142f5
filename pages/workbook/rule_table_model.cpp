#include "pages/workbook/rule_table_model.h"

#include <algorithm>
#include <string>

#include <QString>

#include "gui/qt_text.h"

namespace {

constexpr int status_column = 2;

QString cell_of(const RuleRow& row, int column) {
    switch (column) {
        case 0: return qstring_from_utf8(row.original);
        case 1: return qstring_from_utf8(row.new_name);
        default: return qstring_from_utf8(row.status);
    }
}

QString cell_of(const RenameRule& rule, int column) {
    switch (column) {
        case 0: return qstring_from_utf8(rule.original);
        case 1: return qstring_from_utf8(rule.new_name);
        default: return QString::fromUtf8(status_pending);
    }
}

}  // namespace

RuleTableModel::RuleTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void RuleTableModel::set_rules(std::shared_ptr<const std::vector<RenameRule>> rules) {
    beginResetModel();
    rules_ = std::move(rules);
    rewritten_ = {};
    endResetModel();
}

void RuleTableModel::clear() { set_rules(nullptr); }

void RuleTableModel::rewrite_rows(const std::vector<RowRewrite>& rewrites) {
    if (!rules_ || rewrites.empty()) return;
    if (rewritten_.empty()) {
        rewritten_.reserve(rules_->size());
        for (const auto& rule : *rules_)
            rewritten_.push_back({std::string(rule.original), std::string(rule.new_name), status_pending, {}});
    }
    std::size_t first = rewritten_.size();
    std::size_t last = 0;
    for (const auto& rewrite : rewrites) {
        if (rewrite.idx >= rewritten_.size()) continue;
        rewritten_[rewrite.idx] = rewrite.cells;
        first = std::min(first, rewrite.idx);
        last = std::max(last, rewrite.idx);
    }
    if (first > last) return;
    // One notice for the whole span keeps a run over many rules from repainting row by row.
    emit dataChanged(index(static_cast<int>(first), 0),
                     index(static_cast<int>(last), static_cast<int>(column_ids.size()) - 1),
                     {Qt::DisplayRole, Qt::ToolTipRole});
}

int RuleTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !rules_ ? 0 : static_cast<int>(rules_->size());
}

int RuleTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(column_ids.size());
}

QVariant RuleTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return rewritten_.empty() ? cell_of((*rules_)[row], index.column())
                                      : cell_of(rewritten_[row], index.column());
        case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        case Qt::ToolTipRole:
            // Why a row failed, beside its status, so the reason does not live only in the summary box.
            if (rewritten_.empty() || index.column() != status_column || rewritten_[row].reason.empty()) return {};
            return qstring_from_utf8(rewritten_[row].reason);
        default: return {};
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
