#include "gui/history/run_wording.h"

#include <vector>

#include "engine/rename/outcome_text.h"

namespace history {
namespace {

std::string count_of(std::size_t n, std::string_view what) { return std::to_string(n) + " 个" + std::string(what); }

}  // namespace

std::string_view page_text(RunPage page) {
    switch (page) {
        case RunPage::numbering: return "编号";
        case RunPage::text_removal: return "去除文字";
        case RunPage::random: return "随机";
        case RunPage::workbook: return "Excel";
        case RunPage::restore: return "恢复";
        case RunPage::undo: return "撤销";
        case RunPage::rename: return "重命名";
        case RunPage::copy: return "复制";
    }
    return {};
}

std::string_view state_text(RunState state) {
    switch (state) {
        case RunState::finished: return "已完成";
        case RunState::undone: return "已撤销";
        case RunState::unfinished: return "未完成";
        case RunState::damaged: return "日志损坏";
        case RunState::in_use: return "正在进行";
    }
    return {};
}

std::string undo_question(const RunEntry& entry, const engine::UndoSurvey& survey, std::string_view when) {
    std::string text = "要撤销 " + std::string(when) + " 的这次重命名（" + std::string(page_text(entry.page)) +
                       "）吗？\n文件夹：" + engine::shown_name(entry.folder) + "\n\n" +
                       count_of(survey.standing, "项目仍是这次重命名后的名称，将改回原名称；") +
                       count_of(survey.changed_since, "项目之后已被再次改名，保留不动。");
    if (survey.not_found > 0) text += "另有 " + count_of(survey.not_found, "项目找不到。");
    if (survey.already_back > 0) text += "另有 " + count_of(survey.already_back, "项目已是原名称。");
    return text;
}

std::string nothing_to_undo_text(const engine::UndoSurvey& survey) {
    return "没有可撤销的项目：没有项目仍是这次重命名后的名称（" +
           count_of(survey.changed_since, "项目之后已被再次改名，") + count_of(survey.not_found, "项目找不到，") +
           count_of(survey.already_back, "项目已是原名称") + "）。";
}

std::string survey_refusal_text(const RunEntry& entry, const engine::UndoSurvey& survey) {
    engine::TakeBack back;
    back.refusal = survey.refusal;
    back.folder = entry.folder;
    return engine::refusal_text(back);
}

std::string trash_question(const RunEntry& entry, const engine::CopySurvey& survey, std::string_view when) {
    std::string text = "要撤销 " + std::string(when) + " 的这次复制吗？\n输出目录：" +
                       engine::shown_name(entry.folder) + "\n\n" +
                       count_of(survey.unchanged, "副本复制之后未被改动，将移到回收站（不会删除）；") +
                       count_of(survey.changed, "副本之后已被改动，保留不动。");
    if (survey.missing > 0) text += "另有 " + count_of(survey.missing, "副本找不到。");
    return text;
}

std::string nothing_to_trash_text(const engine::CopySurvey& survey) {
    return "没有可移到回收站的副本：" + count_of(survey.changed, "副本复制之后已被改动，") +
           count_of(survey.missing, "副本找不到。");
}

std::string trash_summary(const TrashOutcome& outcome) {
    std::string text = "已移到回收站：" + count_of(outcome.trashed, "副本。");
    if (outcome.cancelled) text += "已取消，其余副本没有移动。";
    if (!outcome.changed.empty()) text += count_of(outcome.changed.size(), "副本复制之后已被改动，保留不动。");
    if (!outcome.missing.empty()) text += count_of(outcome.missing.size(), "副本找不到。");
    if (!outcome.refused.empty()) text += count_of(outcome.refused.size(), "副本未能移到回收站。");
    if (outcome.mark_error) {
        text += "\n未能在复制记录中记下这次撤销（" + engine::system_error_text(outcome.mark_error) + "）。";
    }
    std::vector<std::string> lines;
    for (const TrashOutcome::Refused& r : outcome.refused)
        lines.push_back(engine::shown_name(r.name) + "：未能移到回收站（" + r.reason + "）");
    for (const std::string& name : outcome.changed) lines.push_back(engine::shown_name(name) + "：复制之后已被改动");
    for (const std::string& name : outcome.missing) lines.push_back(engine::shown_name(name) + "：找不到该副本");
    return text + engine::failure_details_block(lines);
}

}  // namespace history
