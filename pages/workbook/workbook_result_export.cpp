// "导出结果…": the page's last run exported as the history window exports a run, from the run's journal,
// which stays the one record of what was done.
#include "pages/workbook/workbook_page.h"

#include <chrono>
#include <optional>

#include <QDateTime>
#include <QDir>

#include "engine/journal/journal.h"
#include "engine/journal/journal_items.h"
#include "gui/background_work.h"
#include "gui/dialogs.h"
#include "gui/history/item_table.h"
#include "gui/history/run_export.h"
#include "gui/history/translated_history_words.h"
#include "gui/qt_text.h"

void WorkbookPage::export_result() {
    const std::filesystem::path journal = runs_.last_journal();
    if (journal.empty()) return;
    const history::HistoryWords words = translated_history_words();
    const std::optional<history::ItemTable> table = run_in_background<std::optional<history::ItemTable>>(
        this, WorkKind::reading_record, [&](WorkProgress&) -> std::optional<history::ItemTable> {
            const std::optional<engine::JournalItems> items = engine::read_journal_items(journal);
            if (!items) return std::nullopt;
            return history::table_of(*items, words);
        });
    if (!table) {
        dialogs_->error(tr("错误"),
                        tr("无法读取这次重命名的记录：\n%1").arg(QDir::toNativeSeparators(qstring_from_path(journal))));
        return;
    }
    const QDateTime started = QDateTime::fromSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::seconds>(engine::describe_journal(journal).started.time_since_epoch())
            .count());
    //: The file name the result is offered under; %1: when the run began.
    const QString start =
        QDir::home().filePath(tr("重命名结果-%1.xlsx").arg(started.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    export_run_items(this, *dialogs_, tr("导出结果"), *table, start, words);
}
