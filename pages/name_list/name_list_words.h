#pragma once

#include <string>

#include "engine/rename/outcome_words.h"

// The phrases in which the page's plain logic words its records: Simplified Chinese unless the page gives
// their translation. %1, %2, ... stand for what the comment names.
namespace name_list {

struct NameListWords {
    engine::OutcomeWords outcome;

    // Why a pair was not copied; %1 what the copy met.
    std::string repeated_in_list = "名称列表中重复";
    std::string exists_in_output = "输出目录中已存在";
    std::string output_failed = "输出失败：%1";
    std::string copy_failed = "复制失败：%1";
    // A failure line: %1 the name, %2 the reason.
    std::string failure_line = "%1：%2";
    // A copy failure: %1 the system error, %2 the path; a folder's failures: %1 their count, %2 the first few,
    // each after the one before it with the separator, and the mark of more left out.
    std::string copy_failure = "%1: %2";
    std::string entries_failed = "%1 个条目复制失败：%2";
    std::string failure_separator = "；";
    std::string more_failures = "；……";

    // The rows of the list and the marks beside the editor's lines; %1 the reason.
    std::string skipped = "跳过";
    std::string unpaired = "（未处理）";
    std::string no_item = "（没有对应的项目）";
    std::string will_fail = "（将失败：%1）";
    std::string names_separator = "；";

    // The summary of a pass: %1 copied, %2 failed; %1 the source file, %2 the output folder, %3 the counts; %1
    // the output folder, %2 the counts; %1 the items left without a name.
    std::string counts = "成功 %1 个，失败 %2 个";
    std::string single_source_done = "批量复制命名完成：源文件 %1，输出目录：%2，%3";
    std::string list_done = "处理完成：输出目录：%1，%2";
    std::string not_processed = "，未处理 %1 个";
    std::string cancelled = "（已取消）";
    std::string summary_end = "。";
    // %1 the system error.
    std::string unrecorded = "未能写入复制记录（%1），这次复制不会出现在重命名记录中。";

    // Why a pass does not begin: %1 the item that holds the output folder; %1 and %2 the counts of names and
    // items.
    std::string output_inside_item = "输出目录位于要复制的“%1”之中，请另选输出目录。";
    std::string list_of_another_folder =
        "当前列表来自另一个文件夹，不是“目标文件夹”中填写的文件夹。请在该输入框中按回车键（或点击“浏览..."
        "”）加载新文件夹的列表。";
    std::string too_many_names = "新名称数量（%1）不能多于原对象数量（%2）。";
    std::string too_few_names =
        "当前新名称数量少于原对象数量。若只想改前面一部分，请勾选“新名称数量少于原对象时，只改前面对应数量”。";
    std::string source_missing = "源对象不存在，无法复制命名。";
    std::string single_source_files_only = "“单个源文件按名称列表批量复制命名”目前仅支持文件。";
    std::string no_new_names = "请先在右侧输入新名称列表。";
    std::string no_items = "当前没有可处理的对象。";

    friend bool operator==(const NameListWords&, const NameListWords&) = default;
};

}  // namespace name_list
