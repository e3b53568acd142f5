#include "gui/work_kind.h"

QString work_title(WorkKind kind) {
    switch (kind) {
        case WorkKind::renaming: return QStringLiteral("正在重命名…");
        case WorkKind::undoing: return QStringLiteral("正在撤销…");
        case WorkKind::restoring: return QStringLiteral("正在恢复原名称…");
        case WorkKind::copying: return QStringLiteral("正在复制…");
        case WorkKind::reading_workbook: return QStringLiteral("正在读取工作簿…");
        case WorkKind::exporting: return QStringLiteral("正在导出名称…");
    }
    return {};
}

bool work_counts_items(WorkKind kind) { return kind != WorkKind::reading_workbook; }

bool work_has_phases(WorkKind kind) {
    return kind == WorkKind::renaming || kind == WorkKind::undoing || kind == WorkKind::restoring;
}
