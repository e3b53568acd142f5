#include "pages/name_list/translated_name_list_words.h"

#include <QCoreApplication>

#include "gui/qt_text.h"
#include "gui/translated_outcome_words.h"

namespace {

std::string name_list_word(const char* source) {
    return utf8_from_qstring(QCoreApplication::translate("NameListWords", source));
}

}  // namespace

name_list::NameListWords translated_name_list_words() {
    name_list::NameListWords words;
    words.outcome = translated_outcome_words();
    words.repeated_in_list = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "名称列表中重复"));
    words.exists_in_output = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "输出目录中已存在"));
    //: %1: what the copy into the output folder met.
    words.output_failed = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "输出失败：%1"));
    //: %1: what the copy met.
    words.copy_failed = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "复制失败：%1"));
    //: A failure line of a copy pass: %1 the name, %2 the reason.
    words.failure_line = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "%1：%2"));
    //: %1: the system error; %2: the path it met.
    words.copy_failure = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "%1: %2"));
    //: %1: how many entries of a folder failed to copy; %2: the first of them, separated as below.
    words.entries_failed = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "%1 个条目复制失败：%2"));
    //: Between two failed entries of a folder copy.
    words.failure_separator = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "；"));
    //: After the failed entries named, when there are more.
    words.more_failures = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "；……"));
    //: Beside a line of new names that the pass skips.
    words.skipped = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "跳过"));
    //: After an item that no new name is left for.
    words.unpaired = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "（未处理）"));
    //: In place of the item, for a new name no item is left for.
    words.no_item = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "（没有对应的项目）"));
    //: After a pair the pass would refuse; %1: the reason.
    words.will_fail = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "（将失败：%1）"));
    //: Between the names of one line that holds several.
    words.names_separator = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "；"));
    //: %1: how many copies were made; %2: how many failed.
    words.counts = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "成功 %1 个，失败 %2 个"));
    //: %1: the source file; %2: the output folder; %3: the counts.
    words.single_source_done =
        name_list_word(QT_TRANSLATE_NOOP("NameListWords", "批量复制命名完成：源文件 %1，输出目录：%2，%3"));
    //: %1: the output folder; %2: the counts.
    words.list_done = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "处理完成：输出目录：%1，%2"));
    //: Added to the counts; %1: the items left without a new name.
    words.not_processed = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "，未处理 %1 个"));
    //: Added to a summary of a pass that was cancelled.
    words.cancelled = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "（已取消）"));
    //: The end of a summary's first sentence.
    words.summary_end = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "。"));
    //: %1: the system error.
    words.unrecorded =
        name_list_word(QT_TRANSLATE_NOOP("NameListWords", "未能写入复制记录（%1），这次复制不会出现在重命名记录中。"));
    //: %1: the folder to be copied that holds the output folder.
    words.output_inside_item =
        name_list_word(QT_TRANSLATE_NOOP("NameListWords", "输出目录位于要复制的“%1”之中，请另选输出目录。"));
    words.list_of_another_folder =
        name_list_word(QT_TRANSLATE_NOOP("NameListWords",
                                     "当前列表来自另一个文件夹，不是“目标文件夹”中填写的文件夹。请在该输入框中按回车键"
                                     "（或点击“浏览...”）加载新文件夹的列表。"));
    //: %1: how many new names; %2: how many items.
    words.too_many_names = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "新名称数量（%1）不能多于原对象数量（%2）。"));
    words.too_few_names = name_list_word(QT_TRANSLATE_NOOP(
        "NameListWords",
        "当前新名称数量少于原对象数量。若只想改前面一部分，请勾选“新名称数量少于原对象时，只改前面对应数量”。"));
    words.source_missing = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "源对象不存在，无法复制命名。"));
    words.single_source_files_only =
        name_list_word(QT_TRANSLATE_NOOP("NameListWords", "“单个源文件按名称列表批量复制命名”目前仅支持文件。"));
    words.no_new_names = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "请先在右侧输入新名称列表。"));
    words.no_items = name_list_word(QT_TRANSLATE_NOOP("NameListWords", "当前没有可处理的对象。"));
    return words;
}
