#include "gui/history/translated_history_words.h"

#include <QCoreApplication>

#include "gui/qt_text.h"
#include "gui/translated_outcome_words.h"

namespace {

std::string history_word(const char* source) {
    return utf8_from_qstring(QCoreApplication::translate("HistoryWords", source));
}

}  // namespace

history::HistoryWords translated_history_words() {
    history::HistoryWords words;
    words.outcome = translated_outcome_words();
    //: The page a past run was made on.
    words.numbering = history_word(QT_TRANSLATE_NOOP("HistoryWords", "编号"));
    //: The page a past run was made on.
    words.text_removal = history_word(QT_TRANSLATE_NOOP("HistoryWords", "去除文字"));
    //: The page a past run was made on.
    words.random = history_word(QT_TRANSLATE_NOOP("HistoryWords", "随机"));
    //: The page a past run was made on.
    words.workbook = history_word(QT_TRANSLATE_NOOP("HistoryWords", "Excel"));
    //: What a past run was: a restore.
    words.restore = history_word(QT_TRANSLATE_NOOP("HistoryWords", "恢复"));
    //: What a past run was: an undo.
    words.undo = history_word(QT_TRANSLATE_NOOP("HistoryWords", "撤销"));
    //: What a past run was: a rename.
    words.rename = history_word(QT_TRANSLATE_NOOP("HistoryWords", "重命名"));
    //: What a past run was: a copy pass.
    words.copy = history_word(QT_TRANSLATE_NOOP("HistoryWords", "复制"));
    //: The state of a past run.
    words.finished = history_word(QT_TRANSLATE_NOOP("HistoryWords", "已完成"));
    //: The state of a past run.
    words.undone = history_word(QT_TRANSLATE_NOOP("HistoryWords", "已撤销"));
    //: The state of a past run.
    words.unfinished = utf8_from_qstring(QCoreApplication::translate("HistoryWords", "未完成", "run state"));
    //: The state of a past run.
    words.damaged = history_word(QT_TRANSLATE_NOOP("HistoryWords", "日志损坏"));
    //: The state of a past run.
    words.in_use = history_word(QT_TRANSLATE_NOOP("HistoryWords", "正在进行"));
    //: The result of one item of a past run.
    words.renamed = history_word(QT_TRANSLATE_NOOP("HistoryWords", "成功"));
    //: The result of one item of a past run.
    words.failed = history_word(QT_TRANSLATE_NOOP("HistoryWords", "失败"));
    //: The result of one item of a past run.
    words.not_moved = history_word(QT_TRANSLATE_NOOP("HistoryWords", "未改动"));
    //: The result of one item of a past run.
    words.unsettled = utf8_from_qstring(QCoreApplication::translate("HistoryWords", "未完成", "item result"));
    //: The result of one item of a past run.
    words.copied = history_word(QT_TRANSLATE_NOOP("HistoryWords", "已复制"));
    words.not_moved_note = history_word(QT_TRANSLATE_NOOP("HistoryWords", "重命名已取消，未改名"));
    words.unsettled_note = history_word(QT_TRANSLATE_NOOP("HistoryWords", "重命名被中断，没有完成"));
    //: The start of a sentence about a past rename, as in “This rename is still going on”.
    words.this_rename = history_word(QT_TRANSLATE_NOOP("HistoryWords", "这次重命名"));
    //: The start of a sentence about a past restore.
    words.this_restore = history_word(QT_TRANSLATE_NOOP("HistoryWords", "这次恢复"));
    //: The start of a sentence about a past undo.
    words.this_undo = history_word(QT_TRANSLATE_NOOP("HistoryWords", "这次撤销"));
    //: The start of a sentence about a past copy pass.
    words.this_copy = history_word(QT_TRANSLATE_NOOP("HistoryWords", "这次复制"));
    words.damaged_copy_record = history_word(QT_TRANSLATE_NOOP("HistoryWords", "复制记录已损坏，无法读取，不能撤销。"));
    words.damaged_journal = history_word(QT_TRANSLATE_NOOP("HistoryWords", "恢复日志已损坏，无法读取，不能撤销。"));
    //: %1: a past run, as in “This rename”.
    words.still_going_on =
        history_word(QT_TRANSLATE_NOOP("HistoryWords", "%1仍在进行中（可能在另一个窗口中），结束后才能撤销。"));
    words.copies_trashed = history_word(QT_TRANSLATE_NOOP("HistoryWords", "这次复制的副本已移到回收站。"));
    //: %1: a past run, as in “This rename”.
    words.already_undone = history_word(QT_TRANSLATE_NOOP("HistoryWords", "%1已经撤销。"));
    //: %1: a past run, as in “This undo”.
    words.superseded = history_word(
        QT_TRANSLATE_NOOP("HistoryWords", "%1没有完成，但它要撤销的那次重命名之后已被撤销或恢复，无需再做。"));
    //: %1: a past run, as in “This rename”.
    words.to_restore = history_word(
        QT_TRANSLATE_NOOP("HistoryWords", "%1没有完成，不能撤销；“恢复原名称”把其中的项目改回重命名前的名称。"));
    words.restore_itself = history_word(QT_TRANSLATE_NOOP(
        "HistoryWords", "这是一次恢复，不能再撤销；如需重做原来的重命名，可导出这次的项目，按其中的名称重新重命名。"));
    words.undo_itself = history_word(QT_TRANSLATE_NOOP(
        "HistoryWords", "这是一次撤销，不能再撤销；如需重做原来的重命名，可导出这次的项目，按其中的名称重新重命名。"));
    words.nothing_copied = history_word(QT_TRANSLATE_NOOP("HistoryWords", "这次复制没有生成任何副本，无需撤销。"));
    words.to_trash = history_word(
        QT_TRANSLATE_NOOP("HistoryWords", "“撤销此次复制”把复制之后未被改动的副本移到回收站；改动过的副本保留不动。"));
    words.to_undo = history_word(QT_TRANSLATE_NOOP(
        "HistoryWords", "“撤销此次重命名”把仍是这次重命名后名称的项目改回原名称；之后又被改名的项目保留不动。"));
    //: %1: when the run began; %2: its page; %3: its folder. The counts follow.
    words.undo_question =
        history_word(QT_TRANSLATE_NOOP("HistoryWords", "要撤销 %1 的这次重命名（%2）吗？\n文件夹：%3\n\n"));
    //: %1: a count of items.
    words.standing = history_word(QT_TRANSLATE_NOOP("HistoryWords", "%1 个项目仍是这次重命名后的名称，将改回原名称；"));
    //: %1: a count of items.
    words.changed_since = history_word(QT_TRANSLATE_NOOP("HistoryWords", "%1 个项目之后已被再次改名，保留不动。"));
    //: %1: a count of items.
    words.also_not_found = history_word(QT_TRANSLATE_NOOP("HistoryWords", "另有 %1 个项目找不到。"));
    //: %1: a count of items.
    words.also_already_back = history_word(QT_TRANSLATE_NOOP("HistoryWords", "另有 %1 个项目已是原名称。"));
    //: %1 items renamed since, %2 not found, %3 already under their old names.
    words.nothing_to_undo = history_word(QT_TRANSLATE_NOOP(
        "HistoryWords",
        "没有可撤销的项目：没有项目仍是这次重命名后的名称（%1 个项目之后已被再次改名，%2 个项目找不到，%3 "
        "个项目已是原名称）。"));
    //: %1: when the copy pass began; %2: its output folder. The counts follow.
    words.trash_question = history_word(QT_TRANSLATE_NOOP("HistoryWords", "要撤销 %1 的这次复制吗？\n输出目录：%2\n\n"));
    //: %1: a count of copies.
    words.unchanged_copies =
        history_word(QT_TRANSLATE_NOOP("HistoryWords", "%1 个副本复制之后未被改动，将移到回收站（不会删除）；"));
    //: %1: a count of copies.
    words.changed_copies = history_word(QT_TRANSLATE_NOOP("HistoryWords", "%1 个副本之后已被改动，保留不动。"));
    //: %1: a count of copies.
    words.also_missing_copies = history_word(QT_TRANSLATE_NOOP("HistoryWords", "另有 %1 个副本找不到。"));
    //: %1 copies changed since, %2 not found.
    words.nothing_to_trash = history_word(
        QT_TRANSLATE_NOOP("HistoryWords", "没有可移到回收站的副本：%1 个副本复制之后已被改动，%2 个副本找不到。"));
    //: %1: a count of copies.
    words.trashed = history_word(QT_TRANSLATE_NOOP("HistoryWords", "已移到回收站：%1 个副本。"));
    words.trash_cancelled = history_word(QT_TRANSLATE_NOOP("HistoryWords", "已取消，其余副本没有移动。"));
    //: %1: a count of copies.
    words.changed_left = history_word(QT_TRANSLATE_NOOP("HistoryWords", "%1 个副本复制之后已被改动，保留不动。"));
    //: %1: a count of copies.
    words.missing_copies = history_word(QT_TRANSLATE_NOOP("HistoryWords", "%1 个副本找不到。"));
    //: %1: a count of copies.
    words.refused_copies = history_word(QT_TRANSLATE_NOOP("HistoryWords", "%1 个副本未能移到回收站。"));
    //: %1: the system error.
    words.unmarked = history_word(QT_TRANSLATE_NOOP("HistoryWords", "未能在复制记录中记下这次撤销（%1）。"));
    //: %1: the copy; %2: why the trash refused it.
    words.refused_line = history_word(QT_TRANSLATE_NOOP("HistoryWords", "%1：未能移到回收站（%2）"));
    //: %1: the copy.
    words.changed_line = history_word(QT_TRANSLATE_NOOP("HistoryWords", "%1：复制之后已被改动"));
    //: %1: the copy.
    words.missing_line = history_word(QT_TRANSLATE_NOOP("HistoryWords", "%1：找不到该副本"));
    return words;
}
