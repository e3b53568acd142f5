/*
 * Turns a list of runs into a flat, read-only table of text cells. show() replaces the rows in one
 * reset; after that Qt asks for everything through data(), which answers with the cell's text or
 * the row's tooltip by role. The words of cells and tooltips are taken once, when the model is
 * built, while the headings are translated at each request.
 */
#include "gui/history/run_list_model.h"

#include <chrono>

#include <QDateTime>

#include "engine/rename/outcome_text.h"
#include "gui/history/run_verdict.h"
#include "gui/history/run_wording.h"
#include "gui/qt_text.h"

namespace {

// The order must match RunListModel::headings, since one column number picks both: column 3 is
// headed "成功" and shows entry.succeeded.
enum RunColumn { time_column, page_column, folder_column, succeeded_column, failed_column, state_column };

// Leaves the cell blank for a run that was not counted, so that an unknown number does not read as
// 0.
QString count_text(const history::RunEntry& entry, std::size_t count) {
    return entry.counted ? QString::number(count) : QString();
}

QString cell_of(const history::RunEntry& entry, int column, const history::HistoryWords& words) {
    switch (column) {
        case time_column: return shown_time(entry);
        case page_column: return qstring_from_utf8(history::page_text(entry.page, words));
        case folder_column: return qstring_from_utf8(engine::shown_name(entry.folder));
        case succeeded_column: return count_text(entry, entry.succeeded);
        case failed_column: return count_text(entry, entry.failed);
        case state_column: return qstring_from_utf8(history::state_text(entry.state, words));
    }
    return {};
}

QString tooltip_of(const history::RunEntry& entry, const history::HistoryWords& words) {
    QString text = qstring_from_utf8(engine::shown_name(entry.folder));
    // One arg() call fills %1 and %2 together. With two calls in a row, a source folder named
    // "a%2" would have its own %2 replaced by the second.
    if (!entry.source_folder.empty()) {
        //: A copy pass's folders: %1 the source folder, %2 the output folder.
        text = RunListModel::tr("源文件夹：%1\n输出目录：%2")
                   .arg(qstring_from_utf8(engine::shown_name(entry.source_folder)), text);
    }
    return text + QStringLiteral("\n") + qstring_from_utf8(history::verdict_of(entry, words).note);
}

}  // namespace

QString shown_time(const history::RunEntry& entry, const QString& format) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(entry.started.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms).toString(format);
}

RunListModel::RunListModel(QObject* parent) : QAbstractTableModel(parent) {}

void RunListModel::show(std::vector<history::RunEntry> entries) {
    // The rows change between the two calls, so that views drop their old indexes before they ask
    // for the new rows.
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int RunListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int RunListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings.size());
}

QVariant RunListModel::data(const QModelIndex& index, int role) const {
    // Also turns away rows and columns out of range, so the row can index entries_ below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const history::RunEntry& entry = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole: return cell_of(entry, index.column(), words_);
        case Qt::ToolTipRole: return tooltip_of(entry, words_);
        default: return {};
    }
}

QVariant RunListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(headings.size()))
        return {};
    return tr(headings[static_cast<std::size_t>(section)]);
}
