/*
 * Maps a kind of background work to its translated title and to flags for what a progress display
 * can show. The answers depend on the kind alone, apart from the translator installed at the time
 * of the call.
 */
#include "gui/work_kind.h"

#include <QCoreApplication>

QString work_title(WorkKind kind) {
    switch (kind) {
        case WorkKind::renaming: return QCoreApplication::translate("WorkKind", "正在重命名…");
        case WorkKind::undoing: return QCoreApplication::translate("WorkKind", "正在撤销…");
        case WorkKind::restoring: return QCoreApplication::translate("WorkKind", "正在恢复原名称…");
        case WorkKind::copying: return QCoreApplication::translate("WorkKind", "正在复制…");
        case WorkKind::reading_workbook: return QCoreApplication::translate("WorkKind", "正在读取工作簿…");
        case WorkKind::reading_record: return QCoreApplication::translate("WorkKind", "正在读取记录…");
        case WorkKind::checking_run: return QCoreApplication::translate("WorkKind", "正在检查…");
        case WorkKind::trashing: return QCoreApplication::translate("WorkKind", "正在移到回收站…");
        case WorkKind::exporting: return QCoreApplication::translate("WorkKind", "正在导出…");
        case WorkKind::reading_dates_taken: return QCoreApplication::translate("WorkKind", "正在读取拍摄时间…");
    }
    // Reached only by a value outside the cases above, which gets a null QString as its title.
    return {};
}

// Works by exclusion: a new kind counts items unless it is named here, while work_has_phases()
// leaves new kinds out until they are added.
bool work_counts_items(WorkKind kind) {
    return kind != WorkKind::reading_workbook && kind != WorkKind::reading_record && kind != WorkKind::checking_run;
}

bool work_has_phases(WorkKind kind) {
    return kind == WorkKind::renaming || kind == WorkKind::undoing || kind == WorkKind::restoring;
}
