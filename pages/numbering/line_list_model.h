#pragma once

#include <string>
#include <vector>

#include <QAbstractListModel>

// One row per line of text. Lines are kept as UTF-8 bytes and turned into display text only for the rows
// a view asks for, so replacing a hundred thousand lines costs no more than moving the vector in.
class LineListModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void reset_lines(std::vector<std::string> lines);
    const std::vector<std::string>& lines() const { return lines_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<std::string> lines_;
};
