#pragma once

#include <string>

#include <string_view>

#include "engine/rename/outcome_words.h"

// The phrases in which the page's plain logic words its records: Simplified Chinese unless the page gives
// their translation. %1, %2, ... stand for what the comment names.
namespace numbering {

inline constexpr std::string_view no_folder_message = "请先选择有效的目标文件夹。";
inline constexpr std::string_view nothing_listed_preview = "未找到匹配的对象。";
inline constexpr std::string_view nothing_listed_message = "未找到需要处理的对象。";
inline constexpr std::string_view digit_count_not_integer_message = "数字位数需为整数。";
inline constexpr std::string_view start_number_not_integer_message = "起始编号需为非负整数。";
inline constexpr std::string_view blank_removal_text_message =
    "已勾选“去除标题中的内容”，请输入要去除的文本（多个用逗号分隔）。";
inline constexpr std::string_view nothing_to_change_message = "没有需要改动的名称。";
inline constexpr std::string_view removal_preview_header = "（已开启：只执行“去除标题中的内容”，并自动合并多空格）";

struct NumberingWords {
    engine::OutcomeWords outcome;

    // The entries of "排序方式".
    std::string natural_name = "名称（自然顺序）";
    std::string system_name = "名称（系统顺序）";
    std::string date_taken = "拍摄时间";
    std::string modified_time = "修改时间";
    std::string file_size = "文件大小";

    // What the preview says in place of its lines, and the boxes of a run that does not begin; %1 the
    // largest digit count or start number; %1 what the system said of a folder that cannot be read.
    std::string no_folder{no_folder_message};
    std::string nothing_listed_in_preview{nothing_listed_preview};
    std::string nothing_listed{nothing_listed_message};
    std::string digit_count_not_integer{digit_count_not_integer_message};
    std::string digit_count_too_large = "数字位数不能超过 %1。";
    std::string start_number_not_integer{start_number_not_integer_message};
    std::string start_number_too_large = "起始编号不能超过 %1。";
    std::string blank_removal_text{blank_removal_text_message};
    std::string nothing_to_change{nothing_to_change_message};
    std::string unreadable_folder = "无法读取目标文件夹：%1";

    // The preview's notes: above the items, the removal's header and, for too few digits, %1 the items, %2
    // the digits, %3 the digits needed; after an item, %1 why the run would refuse it, that its new name
    // hides it, that it stands by its modified time for want of a date taken.
    std::string removal_header{removal_preview_header};
    std::string digit_count_note = "（注意：共 %1 个项目，%2 位数字不够，编号将长短不一；需要 %3 位）";
    std::string will_fail = "（将失败：%1）";
    std::string becomes_hidden = "（以“.”开头，将成为隐藏项目）";
    std::string placed_by_modified_time = "（无拍摄时间，按修改时间）";

    // The summaries of a run: %1 renamed, %2 failed, and for the removal %3 the names it left as they were;
    // %1 the items random renaming left under temporary names.
    std::string numbering_done = "处理完成：成功 %1 个，失败 %2 个。";
    std::string removal_done = "已完成“去除标题中的内容”：成功 %1 个，失败 %2 个，未变化 %3 个。";
    std::string random_done = "随机重命名完成：成功 %1 个，失败 %2 个。";
    std::string left_under_temporary = "其中 %1 个项目未能恢复原名称，仍在以 .__tmp_renamer__ 开头的临时名称下。";

    // The order by date taken given up on: %1 the order kept; %1 why the dates could not be read, %2 the
    // order kept; why they cannot be read where the program has no helper.
    std::string dates_cancelled = "已取消读取拍摄时间，排序方式已改回“%1”。";
    std::string dates_unavailable = "%1，排序方式已改回“%2”。";
    std::string dates_unreadable_on_windows = "Windows 版无法读取拍摄时间";

    friend bool operator==(const NumberingWords&, const NumberingWords&) = default;
};

}  // namespace numbering
