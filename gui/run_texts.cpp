#include "gui/run_texts.h"

#include "engine/failure_details.h"

namespace {

std::string counted(std::string_view lead, const engine::RenameResult& result) {
    return std::string(lead) + "成功 " + std::to_string(result.ok) + " 个，失败 " + std::to_string(result.fail) + " 个。" +
           engine::failure_details_block(result.errors);
}

}  // namespace

std::string undo_summary(const engine::RenameResult& result) { return counted("已撤销：", result); }

std::string restore_summary(const engine::RenameResult& result) { return counted("已恢复：", result); }

std::string journal_refused_message(std::string_view reason) {
    return "无法写入恢复日志，没有任何项目被改名：" + std::string(reason);
}
