#pragma once

#include <QString>

// What long work does: it names the progress dialog and says what the dialog can show of the work.
enum class WorkKind { renaming, undoing, restoring, copying, reading_workbook, exporting };

// "正在重命名…", "正在撤销…", "正在恢复原名称…", "正在复制…", "正在读取工作簿…" or "正在导出名称…".
QString work_title(WorkKind kind);
// Whether the work reports a count of items (an export counts the rows it has written); reading a
// workbook happens in one piece in the helper.
bool work_counts_items(WorkKind kind);
// Whether the work passes through the phases of an in-place rename, which the dialog names.
bool work_has_phases(WorkKind kind);
