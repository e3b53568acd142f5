/*
 * Serves a shared PreviewLines object to Qt views as a flat list, converting a line to QString
 * only when asked.
 */
#include "pages/numbering/line_list_model.h"

#include "gui/qt_text.h"

void LineListModel::reset_lines(std::shared_ptr<const numbering::PreviewLines> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

int LineListModel::rowCount(const QModelIndex& parent) const {
    // In a flat list a valid parent is a row, which has no children.
    return parent.isValid() ? 0 : static_cast<int>(lines().size());
}

QVariant LineListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    return qstring_from_utf8(lines().line(static_cast<std::size_t>(index.row())));
}
