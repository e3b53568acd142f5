#pragma once

#include <array>
#include <vector>

#include <QAbstractTableModel>

#include "gui/history/history_words.h"
#include "gui/history/run_entry.h"
#include "gui/history/translated_history_words.h"

// The past runs, one row each, newest first: time, page, folder, counts and state. A row's tooltip says
// what can be done to take the run back, or why it can no longer be.
class RunListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // The source texts of the headings, translated as they are shown.
    static constexpr std::array<const char*, 6> headings = {
        QT_TRANSLATE_NOOP("RunListModel", "时间"),   QT_TRANSLATE_NOOP("RunListModel", "页面"),
        QT_TRANSLATE_NOOP("RunListModel", "文件夹"), QT_TRANSLATE_NOOP("RunListModel", "成功"),
        QT_TRANSLATE_NOOP("RunListModel", "失败"),   QT_TRANSLATE_NOOP("RunListModel", "状态")};

    explicit RunListModel(QObject* parent = nullptr);

    void show(std::vector<history::RunEntry> entries);
    const std::vector<history::RunEntry>& entries() const { return entries_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<history::RunEntry> entries_;
    const history::HistoryWords words_ = translated_history_words();
};

// A run's start time in local time, as the list shows it ("2024-05-01 14:03:27") unless `format` says
// otherwise.
QString shown_time(const history::RunEntry& entry, const QString& format = QStringLiteral("yyyy-MM-dd HH:mm:ss"));
