#include "gui/run_texts.h"

#include "engine/failure_details.h"
#include "engine/path_text.h"

namespace {

std::string counted(std::string_view lead, const engine::RenameResult& result) {
    return std::string(lead) + "成功 " + std::to_string(result.ok) + " 个，失败 " + std::to_string(result.fail) +
           " 个。" + engine::failure_details_block(result.errors);
}

}  // namespace

std::string undo_summary(const engine::RenameResult& result) { return counted("已撤销：", result); }

std::string restore_summary(const engine::RenameResult& result) { return counted("已恢复：", result); }

std::string journal_refused_message(std::string_view reason) {
    return "无法写入恢复日志，没有任何项目被改名：" + std::string(reason);
}

std::string unfinished_run_question(std::string_view folder, std::size_t items) {
    return "上次在下面这个文件夹中的重命名没有完成，其中 " + std::to_string(items) + " 个项目可能仍在临时名称下：\n" +
           std::string(folder) + "\n\n“恢复原名称”把它们改回重命名前的名称；“稍后”在下次启动时再问。";
}

std::string damaged_journal_message(const std::filesystem::path& journal) {
    return "恢复日志已损坏，无法读取：" + engine::utf8_from_path(journal) +
           "\n其中记录的重命名不会被自动恢复。如有项目仍在以 .__tmp_renamer__ 开头的临时名称下，请手动改回。";
}
