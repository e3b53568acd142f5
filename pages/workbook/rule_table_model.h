#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include <QAbstractTableModel>

#include "pages/workbook/rename_rule.h"
#include "pages/workbook/translated_workbook_words.h"
#include "pages/workbook/workbook_words.h"

namespace workbook {
struct RuleForecast;
struct RulePlan;
}  // namespace workbook

// The preview rows of the Workbook page, one per loaded rule, in rule order. Until a run rewrites them the
// rows are the loaded rules themselves, shared rather than copied, so a load of many rules costs the
// table next to nothing; the match and status cells are read from a shared forecast in the same way.
// Cells stay UTF-8 and become display text only for the rows a view asks for.
class RuleTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // Column ids, in column order; a heading's Qt::UserRole gives its id.
    static constexpr std::array<const char*, 4> column_ids = {"original", "new", "match", "status"};
    // The source texts of the headings, translated as they are shown.
    static constexpr std::array<const char*, 4> headings = {
        QT_TRANSLATE_NOOP("RuleTableModel", "原文件名"), QT_TRANSLATE_NOOP("RuleTableModel", "新文件名"),
        QT_TRANSLATE_NOOP("RuleTableModel", "匹配项"), QT_TRANSLATE_NOOP("RuleTableModel", "状态")};
    static constexpr int match_column = 2;
    static constexpr int status_column = 3;

    explicit RuleTableModel(QObject* parent = nullptr);

    // Replaces every row with one per rule, marked "等待中", matching nothing yet.
    void set_rules(std::shared_ptr<const std::vector<workbook::RenameRule>> rules);
    void clear();
    // Shows what a run would do with the rules: each row's match and foreseen status, in place of any run's
    // outcome. Without a forecast every row waits and matches nothing. A forecast is of the rules shown.
    void show_forecast(std::shared_ptr<const workbook::RuleForecast> forecast);
    // Shows a run's outcome: each row's match as the run resolved it (the rules shown), and the rows the run
    // rewrote.
    void show_run(std::shared_ptr<const workbook::RulePlan> resolved,
                  const std::vector<workbook::RowRewrite>& rewrites);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cell(std::size_t row, int column) const;
    QString status_reason(std::size_t row) const;
    void all_rows_changed(int first_column);

    std::shared_ptr<const std::vector<workbook::RenameRule>> rules_;
    // What the match column shows: the forecast's resolution, or the last run's; null before either.
    std::shared_ptr<const workbook::RulePlan> resolved_;
    // The statuses foreseen, while no run has rewritten the rows.
    std::shared_ptr<const workbook::RuleForecast> forecast_;
    // Empty until a run rewrites rows; from then on one row per rule.
    std::vector<workbook::RuleRow> rewritten_;
    const workbook::WorkbookWords words_ = translated_workbook_words();
};
