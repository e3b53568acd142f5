/*
 * Checks the inputs, runs the workbook's rules on the folder, and takes the last run back. In a
 * run, forecasts are settled before the rules are resolved into one plan; the engine renames by
 * that plan, and the report, the rows and the outcome are drawn from it too. Both paths end by
 * showing an outcome, and go back to forecasting when nothing is left to report.
 */
#include "pages/workbook/workbook_page.h"

#include <memory>

#include <QPushButton>

#include "engine/rename/outcome_text.h"
#include "engine/rename/rename_engine.h"
#include "gui/dialogs.h"
#include "gui/pending_run_guard.h"
#include "gui/qt_text.h"
#include "gui/run_outcome.h"
#include "pages/workbook/rule_forecast.h"
#include "pages/workbook/rule_resolution.h"
#include "pages/workbook/rule_table_model.h"
#include "pages/workbook/run_report.h"

void WorkbookPage::start() {
    if (folder().isEmpty()) {
        dialogs_->warning(tr("警告"), tr("请先选择目标文件夹"));
        return;
    }
    if (excel().isEmpty()) {
        dialogs_->warning(tr("警告"), tr("请先导入Excel文件"));
        return;
    }
    if (!rules_) {
        dialogs_->warning(tr("警告"), tr("未加载有效的重命名数据"));
        return;
    }

    // Cleared before the run, so that one ending without a report sums up as zero and not with the
    // counts of the run before.
    success_ = 0;
    fail_ = 0;
    failed_list_.clear();

    // A folder that does not exist is not refused here: every rule then ends as not found.
    const auto target_folder = path_from_qstring(folder());
    if (!may_run_on(this, *dialogs_, runs_.journal_folder(), target_folder)) return;
    settle_forecasts();
    const auto plan = std::make_shared<const workbook::RulePlan>(workbook::resolve_rules(target_folder, *rules_));
    const engine::RenameResult result = runs_.run(engine::RunKind::workbook, [&](const engine::RunOptions& options) {
        return engine::execute_two_phase_rename(target_folder, plan->rename_pairs, workbook::workbook_conflict_mode,
                                                workbook::workbook_suffix_form, options);
    });
    // Follows the last journal rather than this result, so it is set on the cancelled path as
    // well.
    export_result_button_->setEnabled(!runs_.last_journal().empty());
    // A journal error alone does not skip the report: with a journal file named, the run is still
    // reported row by row.
    if (result.cancelled || (result.journal_error && result.journal_file.empty())) {
        refresh_matches();
    } else {
        workbook::RunReport report = workbook::report_run(*plan, result, words_);
        rows_->show_run(plan, report.rows);
        success_ = report.success;
        fail_ = report.fail;
        failed_list_ = std::move(report.failed_list);
    }
    show_outcome(*dialogs_, run_outcome(plan->rename_pairs, result, utf8_from_qstring(tr("结果")),
                                        workbook::compose_run_summary(success_, fail_, failed_list_, words_)));
}

void WorkbookPage::undo_last_run() {
    if (!runs_.can_undo()) return;
    settle_forecasts();
    const engine::TakeBack back = runs_.undo();
    if (!back.result.cancelled) {
        // Every row waits again, and what it matches is foreseen afresh in the folder the undo restored.
        rows_->show_forecast(nullptr);
        refresh_matches();
    }
    show_outcome(*dialogs_, undo_outcome(back));
}
