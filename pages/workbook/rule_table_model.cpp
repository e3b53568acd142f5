/*
 * Serves a four-column table whose cells are worked out when a view asks for them, from whichever
 * source is current: the loaded rules, a forecast laid over them, or the rows a run rewrote. A
 * non-empty rewritten_ takes precedence for names and status, while the match column reads
 * resolved_ in every state. Rules must be set before a forecast or a run is shown, since both
 * refer to rows by rule position. Setting rules resets the model, whereas the other two only
 * announce changed cells.
 */
#include "pages/workbook/rule_table_model.h"

#include <cassert>
#include <string>

#include <QString>

#include "gui/qt_text.h"
#include "pages/workbook/forecast_text.h"

RuleTableModel::RuleTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// The row count may change here, so the whole model is reset; the forecast and the rewritten rows
// go too, because both are indexed by positions in the old rules.
void RuleTableModel::set_rules(std::shared_ptr<const std::vector<workbook::RenameRule>> rules) {
    beginResetModel();
    rules_ = std::move(rules);
    resolved_.reset();
    forecast_.reset();
    rewritten_ = {};
    endResetModel();
}

void RuleTableModel::clear() { set_rules(nullptr); }

namespace {

[[maybe_unused]] bool resolves_each_of(const workbook::RulePlan& plan, std::size_t rule_count) {
    return plan.row_records.size() + plan.not_found.size() == rule_count;
}

}  // namespace

void RuleTableModel::show_forecast(std::shared_ptr<const workbook::RuleForecast> forecast) {
    assert(!forecast || (rules_ && resolves_each_of(forecast->plan, rules_->size())));
    // The rows stay and only their cells change, so the view keeps its place in a long table.
    const int first_changed = rewritten_.empty() ? match_column : 0;
    // Points at the plan inside the forecast while sharing ownership of the whole forecast, so no
    // plan is copied; it must precede the move, which leaves the parameter null.
    resolved_ = forecast ? std::shared_ptr<const workbook::RulePlan>(forecast, &forecast->plan) : nullptr;
    forecast_ = std::move(forecast);
    rewritten_ = {};
    all_rows_changed(first_changed);
}

void RuleTableModel::show_run(std::shared_ptr<const workbook::RulePlan> resolved,
                              const std::vector<workbook::RowRewrite>& rewrites) {
    if (!rules_) return;
    assert(!resolved || resolves_each_of(*resolved, rules_->size()));
    resolved_ = std::move(resolved);
    forecast_.reset();
    // Filled only by the first run since the last load or forecast; a later run lays its rewrites
    // over the earlier ones, so a row it leaves out keeps its previous outcome.
    if (rewritten_.empty()) {
        rewritten_.reserve(rules_->size());
        for (const auto& rule : *rules_) {
            rewritten_.push_back({std::string(rule.original), std::string(rule.new_name), words_.pending, {}});
        }
    }
    for (const auto& rewrite : rewrites) {
        if (rewrite.idx < rewritten_.size()) rewritten_[rewrite.idx] = rewrite.cells;
    }
    // One notice for all rows keeps a run over many rules from repainting row by row.
    all_rows_changed(0);
}

void RuleTableModel::all_rows_changed(int first_column) {
    // With no rows the last index would be built from row -1 and be invalid.
    if (rowCount() == 0) return;
    emit dataChanged(index(0, first_column), index(rowCount() - 1, columnCount() - 1),
                     {Qt::DisplayRole, Qt::ToolTipRole});
}

int RuleTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !rules_ ? 0 : static_cast<int>(rules_->size());
}

int RuleTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(column_ids.size());
}

QString RuleTableModel::cell(std::size_t row, int column) const {
    // Comes before the rewritten rows because RuleRow holds no match.
    if (column == match_column)
        return resolved_ ? qstring_from_utf8(workbook::match_text(*resolved_, row, words_)) : QString();
    if (!rewritten_.empty()) {
        const workbook::RuleRow& rewritten = rewritten_[row];
        switch (column) {
            case 0: return qstring_from_utf8(rewritten.original);
            case 1: return qstring_from_utf8(rewritten.new_name);
            default: return qstring_from_utf8(rewritten.status);
        }
    }
    const workbook::RenameRule& rule = (*rules_)[row];
    switch (column) {
        case 0: return qstring_from_utf8(rule.original);
        case 1: return qstring_from_utf8(rule.new_name);
        default:
            return qstring_from_utf8(forecast_ ? workbook::forecast_status(*forecast_, row, words_).status
                                               : words_.pending);
    }
}

QString RuleTableModel::status_reason(std::size_t row) const {
    if (!rewritten_.empty()) return qstring_from_utf8(rewritten_[row].reason);
    return forecast_ ? qstring_from_utf8(workbook::forecast_status(*forecast_, row, words_).reason) : QString();
}

QVariant RuleTableModel::data(const QModelIndex& index, int role) const {
    // cell and status_reason index their vectors without a check of their own and rely on this
    // one.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
        case Qt::DisplayRole: return cell(row, index.column());
        case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        case Qt::ToolTipRole: {
            // Why a row fails or would fail, beside its status, so the reason does not live only in the
            // summary box.
            if (index.column() != status_column) return {};
            const QString reason = status_reason(row);
            return reason.isEmpty() ? QVariant() : QVariant(reason);
        }
        default: return {};
    }
}

QVariant RuleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    switch (role) {
        case Qt::DisplayRole: return tr(headings[static_cast<std::size_t>(section)]);
        case Qt::UserRole: return QString::fromLatin1(column_ids[static_cast<std::size_t>(section)]);
        default: return {};
    }
}
