#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <QAbstractTableModel>

#include "pages/workbook/rename_rule.h"

// The preview rows of the Workbook page, one per loaded rule, in rule order. Cells are kept as the UTF-8
// the rules and the engine speak and turned into display text only for the rows a view asks for, so
// a load of many rules costs little more than copying them.
class RuleTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // Column ids, in column order; a heading's Qt::UserRole gives its id.
    static constexpr std::array<const char*, 3> column_ids = {"original", "new", "status"};
    static constexpr std::array<const char*, 3> headings = {"原文件名", "新文件名", "状态"};

    explicit RuleTableModel(QObject* parent = nullptr);

    // Replaces every row with one per rule, marked "等待中".
    void set_rules(const std::vector<RenameRule>& rules);
    void clear();
    void rewrite_rows(const std::vector<RowRewrite>& rewrites);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<RuleRow> rows_;
};
