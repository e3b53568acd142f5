#pragma once

#include <QString>

// What long work does: it names the progress dialog and says what the dialog can show of the work.
enum class WorkKind {
    renaming,
    undoing,
    restoring,
    copying,
    reading_workbook,
    // A past run's record, read whole to show its items.
    reading_record,
    // A look at a past run's folder before it is taken back.
    checking_run,
    // Copies of a past run moved to the trash.
    trashing,
    // A past run's items written to a table file.
    exporting,
    // Dates taken read from photos and videos to order them.
    reading_dates_taken,
};

// "正在重命名…", "正在撤销…", "正在恢复原名称…", "正在复制…", "正在读取工作簿…", "正在读取记录…",
// "正在检查…", "正在移到回收站…", "正在导出…" or "正在读取拍摄时间…".
QString work_title(WorkKind kind);
// Whether the work reports a count of items (an export counts the rows it has written); reading a
// workbook happens in one piece in the helper, and a record is read and a folder looked at in one piece
// too.
bool work_counts_items(WorkKind kind);
// Whether the work passes through the phases of an in-place rename, which the dialog names.
bool work_has_phases(WorkKind kind);
