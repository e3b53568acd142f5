#include "app/file_renamer_app.h"

#include "engine/rename_engine.h"
#include "pages/workbook/path_text.h"
#include "pages/workbook/rule_resolution.h"
#include "pages/workbook/rule_table_model.h"
#include "pages/workbook/run_report.h"

void FileRenamerApp::_t3_start() {
    if (t3_folder.get().isEmpty()) {
        dialogs().warning(QStringLiteral("警告"), QStringLiteral("请先选择目标文件夹"));
        return;
    }
    if (t3_excel.get().isEmpty()) {
        dialogs().warning(QStringLiteral("警告"), QStringLiteral("请先导入Excel文件"));
        return;
    }
    if (!t3_df) {
        dialogs().warning(QStringLiteral("警告"), QStringLiteral("未加载有效的重命名数据"));
        return;
    }

    t3_success = 0;
    t3_fail = 0;
    t3_failed_list.clear();

    // A folder that does not exist is not refused here: every rule then ends as not found.
    const auto folder = path_from_text(t3_folder.get());
    const RulePlan plan = resolve_rules(folder, *t3_df);
    const engine::RenameResult result =
        engine::execute_two_phase_rename(folder, plan.rename_pairs, engine::ConflictMode::strict);
    RunReport report = report_run(plan, result);

    t3_rows->rewrite_rows(report.rows);
    t3_success = report.success;
    t3_fail = report.fail;
    t3_failed_list = std::move(report.failed_list);
    dialogs().information(QStringLiteral("结果"),
                          QString::fromStdString(compose_run_summary(t3_success, t3_fail, t3_failed_list)));
}
