#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QAbstractListModel>

#include "pages/numbering/preview_lines.h"

// One row per line of text. Lines are made, and turned into display text, only for the rows a view asks
// for, so replacing a hundred thousand lines costs no more than handing over the object that makes them.
class LineListModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void reset_lines(std::shared_ptr<const numbering::PreviewLines> lines);
    // Never null.
    const numbering::PreviewLines& lines() const { return lines_ ? *lines_ : no_lines_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const numbering::PreviewLines> lines_;
    numbering::TextLines no_lines_{{}};
};
