#pragma once

#include <string>

// The phrases in which a failed export is worded (write_failure_text.h): Simplified Chinese unless the
// window gives their translation. No writer is needed to hold them.
namespace spreadsheet {

struct WriteWords {
    // The system errors an export meets.
    std::string no_permission = "没有写入权限";
    std::string read_only = "磁盘是只读的，无法写入";
    std::string no_space = "磁盘空间不足";
    std::string file_exists = "文件已存在";
    std::string folder_in_the_way = "已有同名的文件夹";
    std::string folder_missing = "文件夹不存在";
    std::string not_a_folder = "路径中有一项不是文件夹";
    std::string name_too_long = "文件名或路径过长";
    std::string out_of_memory = "内存不足";
    std::string disk_error = "读写磁盘时出错";
    // A write the user stopped.
    std::string cancelled = "已取消";
    // %1 the system's own text, %2 its code.
    std::string other_error = "%1（错误码 %2）";
    // The failures of the xlsx library; %1 and %2 Excel's row and column limits; %1 the library's own text.
    std::string cannot_create = "无法创建文件";
    std::string temporary_file = "无法使用系统临时文件夹中的临时文件";
    std::string write_error = "写入文件时出错";
    std::string past_sheet_bounds = "超出 Excel 工作表的范围（最多 %1 行、%2 列）";
    std::string cell_text_too_long = "单元格中的文字超过 32767 个字符";
    std::string xlsx_error = "生成 xlsx 文件时出错（libxlsxwriter：%1）";
    // %1 the file, %2 the reason.
    std::string export_failed = "导出失败：%1：%2";

    friend bool operator==(const WriteWords&, const WriteWords&) = default;
};

}  // namespace spreadsheet
