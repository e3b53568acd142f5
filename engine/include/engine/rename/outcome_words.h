#pragma once

#include <string>

#include "engine/names/name_words.h"
#include "engine/names/windows_names.h"

namespace engine {

// The phrases in which outcome_text.h words the records of a run, a restore and an undo: Simplified Chinese
// unless the window gives their translation. %1, %2, ... stand for what the comment names.
struct OutcomeWords {
    // The system errors users meet, said before the system's own text.
    std::string no_permission = "没有权限";
    std::string read_only = "磁盘或文件夹为只读";
    std::string no_space = "磁盘空间不足";
    std::string name_too_long = "名称过长";
    std::string in_use = "正被其他程序使用";
    std::string missing = "找不到该项目";
    std::string target_exists = "目标已存在";
    std::string across_drives = "不能在不同磁盘之间移动";
    // %1 the error above, %2 the system's own text.
    std::string known_error = "%1（%2）";

    // Why an item failed; %1 is the system error as system_error_text words it.
    std::string repeated_source = "原名称重复出现在任务中";
    std::string source_missing = "源对象不存在";
    std::string repeated_target = "目标名称重复";
    std::string temporary_move_failed = "临时改名失败：%1";
    std::string final_move_failed = "最终改名失败：%1";
    std::string journal_unwritable = "无法写入恢复日志：%1";
    std::string not_put_back = "取消后未能恢复原名称";
    std::string not_found = "找不到该项目，可能已被其他程序移动或删除";
    std::string changed_since = "这次重命名之后已被再次改名，未撤销";
    std::string windows_cannot_hold{kWindowsCannotHoldText};
    NameWords names;

    // Where a failed item rests when that is neither its old nor its final name; %1 that name.
    std::string rests_under_other_name = "（已改名为 %1）";
    std::string rests_under_temporary_name = "（仍在临时名称 %1）";

    // A failure line: %1 the old name, %2 the new name, %3 the reason; or %1 the old name, %2 the reason.
    std::string line_with_new_name = "%1 -> %2：%3";
    std::string line_of_item_alone = "%1：%2";

    // Why a restore or an undo changed nothing; %1 the folder.
    std::string journal_damaged = "恢复日志已损坏，无法使用：%1";
    std::string already_ended = "这次重命名已经结束，无需恢复：%1";
    std::string not_finished = "这次重命名没有完成，无法撤销：%1";
    std::string already_undone = "这次重命名已经撤销：%1";
    std::string run_in_use = "这次重命名仍在另一个窗口中进行：%1";
    std::string folder_missing = "文件夹不存在或无法访问，恢复日志已保留，可稍后再试：\n%1";
    std::string other_folder =
        "这个位置现在是另一个文件夹，不是当时重命名的那个，没有改动任何项目；恢复日志已保留：\n%1";

    // The block of failure lines a summary ends with; %1 the number of lines left out.
    std::string details_heading = "失败详情（部分）：";
    std::string more_not_shown = "... 还有 %1 条未显示";

    friend bool operator==(const OutcomeWords&, const OutcomeWords&) = default;
};

}  // namespace engine
