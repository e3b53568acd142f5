#include "gui/translated_outcome_words.h"

#include <QCoreApplication>

#include "gui/qt_text.h"

namespace {

std::string outcome_word(const char* source) {
    return utf8_from_qstring(QCoreApplication::translate("OutcomeWords", source));
}

engine::NameWords translated_name_words() {
    engine::NameWords words;
    words.empty = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "名称不能为空"));
    words.dots = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "名称不能为 . 或 .."));
    //: %1: the characters found that a name may not hold.
    words.illegal_characters = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "名称包含非法字符：%1"));
    return words;
}

}  // namespace

engine::OutcomeWords translated_outcome_words() {
    engine::OutcomeWords words;
    words.no_permission = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "没有权限"));
    words.read_only = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "磁盘或文件夹为只读"));
    words.no_space = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "磁盘空间不足"));
    words.name_too_long = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "名称过长"));
    words.in_use = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "正被其他程序使用"));
    words.missing = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "找不到该项目"));
    words.target_exists = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "目标已存在"));
    words.across_drives = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "不能在不同磁盘之间移动"));
    //: %1: one of the errors above; %2: the system's own text for it.
    words.known_error = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "%1（%2）"));
    words.repeated_source = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "原名称重复出现在任务中"));
    words.source_missing = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "源对象不存在"));
    words.repeated_target = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "目标名称重复"));
    //: %1: the system error.
    words.temporary_move_failed = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "临时改名失败：%1"));
    //: %1: the system error.
    words.final_move_failed = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "最终改名失败：%1"));
    //: %1: the system error.
    words.journal_unwritable = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "无法写入恢复日志：%1"));
    words.not_put_back = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "取消后未能恢复原名称"));
    words.not_found = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "找不到该项目，可能已被其他程序移动或删除"));
    words.changed_since = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "这次重命名之后已被再次改名，未撤销"));
    words.windows_cannot_hold = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "名称在 Windows 上不可用"));
    words.names = translated_name_words();
    //: After a failure's reason; %1: the name the item has now.
    words.rests_under_other_name = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "（已改名为 %1）"));
    //: After a failure's reason; %1: the temporary name the item has now.
    words.rests_under_temporary_name = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "（仍在临时名称 %1）"));
    //: A failure line: %1 the old name, %2 the new name, %3 the reason.
    words.line_with_new_name = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "%1 -> %2：%3"));
    //: A failure line: %1 the name, %2 the reason.
    words.line_of_item_alone = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "%1：%2"));
    //: %1: the folder.
    words.journal_damaged = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "恢复日志已损坏，无法使用：%1"));
    //: %1: the folder.
    words.already_ended = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "这次重命名已经结束，无需恢复：%1"));
    //: %1: the folder.
    words.not_finished = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "这次重命名没有完成，无法撤销：%1"));
    //: %1: the folder.
    words.already_undone = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "这次重命名已经撤销：%1"));
    //: %1: the folder.
    words.run_in_use = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "这次重命名仍在另一个窗口中进行：%1"));
    //: %1: the folder.
    words.folder_missing =
        outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "文件夹不存在或无法访问，恢复日志已保留，可稍后再试：\n%1"));
    //: %1: the folder.
    words.other_folder = outcome_word(QT_TRANSLATE_NOOP(
        "OutcomeWords", "这个位置现在是另一个文件夹，不是当时重命名的那个，没有改动任何项目；恢复日志已保留：\n%1"));
    words.details_heading = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "失败详情（部分）："));
    //: %1: how many failure lines are left out.
    words.more_not_shown = outcome_word(QT_TRANSLATE_NOOP("OutcomeWords", "... 还有 %1 条未显示"));
    return words;
}
