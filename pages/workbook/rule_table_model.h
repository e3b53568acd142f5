#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include <QAbstractTableModel>

#include "pages/workbook/rename_rule.h"

// The preview rows of the Workbook page, one per loaded rule, in rule order. Until a run rewrites them the
// rows are the loaded rules themselves, shared rather than copied, so a load of many rules costs the
// table next to nothing; cells stay UTF-8 and become display text only for the rows a view asks for.
class RuleTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // Column ids, in column order; a heading's Qt::UserRole gives its id.
    static constexpr std::array<const char*, 3> column_ids = {"original", "new", "status"};
    static constexpr std::array<const char*, 3> headings = {"原文件名", "新文件名", "状态"};

    explicit RuleTableModel(QObject* parent = nullptr);

    // Replaces every row with one per rule, marked "等待中".
    void set_rules(std::shared_ptr<const std::vector<RenameRule>> rules);
    void clear();
    void rewrite_rows(const std::vector<RowRewrite>& rewrites);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const std::vector<RenameRule>> rules_;
    // Empty until the first rewrite; from then on one row per rule.
    std::vector<RuleRow> rewritten_;
};
