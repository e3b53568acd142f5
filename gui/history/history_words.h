#pragma once

#include <string>

#include "engine/rename/outcome_words.h"

// The phrases in which the list of past runs words its records: Simplified Chinese unless the window gives
// their translation. %1, %2, ... stand for what the comment names.
namespace history {

struct HistoryWords {
    engine::OutcomeWords outcome;

    // The page column.
    std::string numbering = "编号";
    std::string text_removal = "去除文字";
    std::string random = "随机";
    std::string workbook = "Excel";
    std::string restore = "恢复";
    std::string undo = "撤销";
    std::string rename = "重命名";
    std::string copy = "复制";
    // The state column.
    std::string finished = "已完成";
    std::string undone = "已撤销";
    std::string unfinished = "未完成";
    std::string damaged = "日志损坏";
    std::string in_use = "正在进行";
    // The result column of a run's items, and what is said of an item that neither failed nor was renamed.
    std::string renamed = "成功";
    std::string failed = "失败";
    std::string not_moved = "未改动";
    std::string unsettled = "未完成";
    std::string copied = "已复制";
    std::string not_moved_note = "重命名已取消，未改名";
    std::string unsettled_note = "重命名被中断，没有完成";

    // A past run as the verdicts name it at the start of a sentence.
    std::string this_rename = "这次重命名";
    std::string this_restore = "这次恢复";
    std::string this_undo = "这次撤销";
    std::string this_copy = "这次复制";
    // What can be done to take a run back, or why it can no longer be; %1 the run as named above.
    std::string damaged_copy_record = "复制记录已损坏，无法读取，不能撤销。";
    std::string damaged_journal = "恢复日志已损坏，无法读取，不能撤销。";
    std::string still_going_on = "%1仍在进行中（可能在另一个窗口中），结束后才能撤销。";
    std::string copies_trashed = "这次复制的副本已移到回收站。";
    std::string already_undone = "%1已经撤销。";
    std::string superseded = "%1没有完成，但它要撤销的那次重命名之后已被撤销或恢复，无需再做。";
    std::string to_restore = "%1没有完成，不能撤销；“恢复原名称”把其中的项目改回重命名前的名称。";
    std::string restore_itself =
        "这是一次恢复，不能再撤销；如需重做原来的重命名，可导出这次的项目，按其中的名称重新重命名。";
    std::string undo_itself =
        "这是一次撤销，不能再撤销；如需重做原来的重命名，可导出这次的项目，按其中的名称重新重命名。";
    std::string nothing_copied = "这次复制没有生成任何副本，无需撤销。";
    std::string to_trash = "“撤销此次复制”把复制之后未被改动的副本移到回收站；改动过的副本保留不动。";
    std::string to_undo = "“撤销此次重命名”把仍是这次重命名后名称的项目改回原名称；之后又被改名的项目保留不动。";

    // Before an undo: %1 the run's time, %2 its page, %3 its folder; then the counts, each %1.
    std::string undo_question = "要撤销 %1 的这次重命名（%2）吗？\n文件夹：%3\n\n";
    std::string standing = "%1 个项目仍是这次重命名后的名称，将改回原名称；";
    std::string changed_since = "%1 个项目之后已被再次改名，保留不动。";
    std::string also_not_found = "另有 %1 个项目找不到。";
    std::string also_already_back = "另有 %1 个项目已是原名称。";
    // %1 renamed since, %2 not found, %3 already back.
    std::string nothing_to_undo =
        "没有可撤销的项目：没有项目仍是这次重命名后的名称（%1 个项目之后已被再次改名，%2 个项目找不到，%3 "
        "个项目已是原名称）。";

    // Before the copies of a pass go to the trash: %1 the pass's time, %2 its output folder; then the counts.
    std::string trash_question = "要撤销 %1 的这次复制吗？\n输出目录：%2\n\n";
    std::string unchanged_copies = "%1 个副本复制之后未被改动，将移到回收站（不会删除）；";
    std::string changed_copies = "%1 个副本之后已被改动，保留不动。";
    std::string also_missing_copies = "另有 %1 个副本找不到。";
    // %1 changed, %2 missing.
    std::string nothing_to_trash = "没有可移到回收站的副本：%1 个副本复制之后已被改动，%2 个副本找不到。";

    // After the trash: the counts, each %1; %1 the system error; the lines, %1 a copy's name, %2 the reason.
    std::string trashed = "已移到回收站：%1 个副本。";
    std::string trash_cancelled = "已取消，其余副本没有移动。";
    std::string changed_left = "%1 个副本复制之后已被改动，保留不动。";
    std::string missing_copies = "%1 个副本找不到。";
    std::string refused_copies = "%1 个副本未能移到回收站。";
    std::string unmarked = "未能在复制记录中记下这次撤销（%1）。";
    std::string refused_line = "%1：未能移到回收站（%2）";
    std::string changed_line = "%1：复制之后已被改动";
    std::string missing_line = "%1：找不到该副本";

    friend bool operator==(const HistoryWords&, const HistoryWords&) = default;
};

}  // namespace history
