#include "pages/workbook/name_export_text.h"

namespace workbook {

std::string export_done_text(std::size_t names, const std::string& path, std::size_t unmatched) {
    std::string text = "已导出 " + std::to_string(names) + " 个名称到：" + path;
    if (unmatched > 0) {
        text += "\n其中 " + std::to_string(unmatched) +
                " 个名称含有不是 UTF-8 的字节，Excel 单元格无法原样保存，已用“�”代替：导入后这些行找不到原来的项目"
                "（导出为 CSV 可保留原样）。";
    }
    return text;
}

std::string nothing_to_export_text(ExportedEntries entries) {
    switch (entries) {
        case ExportedEntries::files: return "目标文件夹中没有可导出的文件。";
        case ExportedEntries::folders: return "目标文件夹中没有可导出的文件夹。";
        case ExportedEntries::all: break;
    }
    return "目标文件夹中没有可导出的项目。";
}

}  // namespace workbook
