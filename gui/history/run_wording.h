#pragma once

#include <string>
#include <string_view>

#include "engine/copies/copy_check.h"
#include "engine/journal/undo_survey.h"
#include "gui/history/history_words.h"
#include "gui/history/run_entry.h"
#include "gui/history/trash_outcome.h"

// The texts of the list of past runs: what each column says of a run, and the questions and summaries of
// taking one back, in `words`. `when` is the run's start time as the list shows it.
namespace history {

// "编号", "去除文字", "随机", "Excel", "恢复", "撤销", "重命名" or "复制".
std::string page_text(RunPage page, const HistoryWords& words = {});
// "已完成", "已撤销", "未完成", "日志损坏" or "正在进行".
std::string state_text(RunState state, const HistoryWords& words = {});

// Before an undo: what still stands where the run left it and what changed since.
std::string undo_question(const RunEntry& entry, const engine::UndoSurvey& survey, std::string_view when,
                          const HistoryWords& words = {});
// When nothing stands where the run left it.
std::string nothing_to_undo_text(const engine::UndoSurvey& survey, const HistoryWords& words = {});
// Why the undo would be refused, as the undo itself would say it.
std::string survey_refusal_text(const RunEntry& entry, const engine::UndoSurvey& survey,
                                const HistoryWords& words = {});

// Before the copies of a pass go to the trash: how many are unchanged, changed since and gone.
std::string trash_question(const RunEntry& entry, const engine::CopySurvey& survey, std::string_view when,
                           const HistoryWords& words = {});
// When no copy is left as the pass made it.
std::string nothing_to_trash_text(const engine::CopySurvey& survey, const HistoryWords& words = {});
std::string trash_summary(const TrashOutcome& outcome, const HistoryWords& words = {});

}  // namespace history
