#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <QAbstractTableModel>

#include "gui/history/history_words.h"
#include "gui/history/item_table.h"
#include "gui/history/translated_history_words.h"

// The items of one past run: 原名称, 新名称, 结果, 原因, for the rows a filter leaves (all of them until
// one is set). Cells stay UTF-8 in the table and become display text only for the rows a view asks for.
class ItemTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // The source texts of the headings, translated as they are shown.
    static constexpr std::array<const char*, 4> headings = {
        QT_TRANSLATE_NOOP("ItemTableModel", "原名称"), QT_TRANSLATE_NOOP("ItemTableModel", "新名称"),
        QT_TRANSLATE_NOOP("ItemTableModel", "结果"), QT_TRANSLATE_NOOP("ItemTableModel", "原因")};

    explicit ItemTableModel(QObject* parent = nullptr);

    // Shows every row of `table`.
    void show(std::shared_ptr<const history::ItemTable> table);
    // Shows only `rows` of the table, in their order.
    void show_rows(std::vector<std::uint32_t> rows);
    void clear();

    const history::ItemTable* table() const { return table_.get(); }
    // How many rows the table has, shown or not.
    std::size_t total() const { return table_ ? table_->size() : 0; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::size_t table_row(int row) const;

    std::shared_ptr<const history::ItemTable> table_;
    // The rows shown, when a filter has chosen them; all rows while `filtered_` is false.
    std::vector<std::uint32_t> rows_;
    bool filtered_ = false;
    const history::HistoryWords words_ = translated_history_words();
};
