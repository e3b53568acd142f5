#pragma once

#include <string>

#include "engine/rename/outcome_words.h"
#include "pages/workbook/rename_rule.h"

// The phrases in which the page's plain logic words its records: Simplified Chinese unless the page gives
// their translation. %1, %2, ... stand for what the comment names.
namespace workbook {

struct WorkbookWords {
    engine::OutcomeWords outcome;

    // The status cells.
    std::string pending{status_pending};
    std::string success{status_success};
    std::string failed{status_failed};
    std::string not_found{status_not_found};
    // %1 the reason.
    std::string will_fail = "将失败：%1";
    // After the name of a match that the rule named only by its base or its beginning.
    std::string match_by_base = "（同名不同扩展名）";
    std::string match_by_prefix = "（按前缀匹配）";

    // The line of a rule that names no entry, %1 its name; of a pair that neither failed nor reached its
    // name, %1 and %2 its names.
    std::string not_found_line = "未找到：%1";
    std::string unknown_error_line = "%1 -> %2：未知错误";
    // %1 renamed, %2 failed.
    std::string run_summary = "重命名完成！\n成功：%1 个\n失败：%2 个";

    // What an export of the folder's names says: %1 the names written, %2 the file; %1 the names an xlsx
    // cell could not hold as they are; that the folder holds nothing of the kind chosen; the file proposed
    // in a folder without a parent.
    std::string export_done = "已导出 %1 个名称到：%2";
    std::string export_unmatched =
        "其中 %1 个名称含有不是 UTF-8 的字节，Excel 单元格无法原样保存，已用“�”代替：导入后这些行找不到原来的项目"
        "（导出为 CSV 可保留原样）。";
    std::string no_files_to_export = "目标文件夹中没有可导出的文件。";
    std::string no_folders_to_export = "目标文件夹中没有可导出的文件夹。";
    std::string no_items_to_export = "目标文件夹中没有可导出的项目。";
    std::string root_export_file = "名称.xlsx";

    friend bool operator==(const WorkbookWords&, const WorkbookWords&) = default;
};

}  // namespace workbook
