#include "gui/run_texts.h"

#include "engine/rename/outcome_text.h"
#include "engine/text/path_text.h"

namespace {

std::string counted(std::string_view lead, const engine::TakeBack& back) {
    if (back.refusal != engine::TakeBack::Refusal::none) return engine::refusal_text(back);
    return std::string(lead) + "成功 " + std::to_string(back.result.ok) + " 个，失败 " +
           std::to_string(back.result.fail) + " 个。" + journal_broke_note(back.result) +
           engine::failure_details_block(engine::failure_lines(back));
}

std::string count_of(std::size_t n, std::string_view what) { return std::to_string(n) + " 个项目" + std::string(what); }

}  // namespace

std::string cancelled_text(const std::vector<engine::RenamePair>& pairs, const engine::RenameResult& result) {
    if (result.failures.empty()) return std::string(cancelled_message);
    return "已取消：没有任何项目被改名，但 " + std::to_string(result.failures.size()) + " 个项目未能回到原名称。" +
           engine::failure_details_block(engine::failure_lines(pairs, result));
}

std::string unlisted_temporary_note(std::size_t n) { return "另有 " + std::to_string(n) + " 个临时名称的项目未列出"; }

std::string undo_summary(const engine::TakeBack& back) { return counted("已撤销：", back); }

std::string restore_summary(const engine::TakeBack& back) { return counted("已恢复：", back); }

std::string journal_refused_message(std::string_view reason) {
    return "无法写入恢复日志，没有任何项目被改名：" + std::string(reason);
}

std::string journal_broke_note(const engine::RenameResult& result) {
    if (!result.journal_error || result.journal_file.empty()) return {};
    return "\n恢复日志未能写完（" + engine::system_error_text(result.journal_error) +
           "），尚未移动的项目已改回原名称；下次启动时会提示检查这个文件夹。";
}

std::string unfinished_run_question(const engine::PendingRun& pending, const engine::Survey& survey) {
    const std::string folder = engine::shown_name(pending.run.folder);
    const std::string what =
        pending.undo ? "上次在下面这个文件夹中的撤销没有完成" : "上次在下面这个文件夹中的重命名没有完成";
    switch (survey.folder) {
        case engine::FolderState::missing:
            return what + "，但这个文件夹现在不存在或无法访问（例如移动硬盘没有连接）：\n" + folder +
                   "\n\n恢复日志已保留。“稍后”在下次启动时再问；“不再恢复”放弃这次恢复。";
        case engine::FolderState::other:
            return what + "，但这个位置现在是另一个文件夹，不是当时重命名的那个：\n" + folder +
                   "\n\n没有改动任何项目。“稍后”在下次启动时再问；“不再恢复”放弃这次恢复。";
        case engine::FolderState::same:
        case engine::FolderState::renumbered: break;
    }
    std::string found = "其中 " + count_of(survey.under_temporary, "仍在临时名称下") + "，" +
                        count_of(survey.under_new, "已是新名称") + "，" + count_of(survey.under_old, "已是原名称");
    if (survey.elsewhere > 0) found += "，" + count_of(survey.elsewhere, "已被改为其他名称");
    if (survey.not_found > 0) found += "，" + count_of(survey.not_found, "找不到");
    const std::string action =
        pending.undo ? "“恢复原名称”把它们都改回重命名前的名称（完成撤销）" : "“恢复原名称”把它们改回重命名前的名称";
    return what + "，" + found + "：\n" + folder + "\n\n" + action + "；“稍后”在下次启动时再问。";
}

std::string damaged_journal_message(const std::filesystem::path& journal) {
    return "恢复日志已损坏，无法读取：" + engine::utf8_from_path(journal) +
           "\n其中记录的重命名不会被自动恢复。如有项目仍在以 .__tmp_renamer__ 开头的临时名称下，请手动改回。";
}
