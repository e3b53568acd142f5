#pragma once

#include <cstddef>
#include <string>

#include "pages/workbook/name_export.h"
#include "pages/workbook/workbook_words.h"

namespace workbook {

// What the box after a written export says before it offers to load the file: "已导出 {n} 个名称到：{path}",
// then, when some names could not be written as they are (bytes that are not UTF-8, which an xlsx cell
// cannot hold), how many and that their rows will not find their entries.
std::string export_done_text(std::size_t names, const std::string& path, std::size_t unmatched,
                             const WorkbookWords& words = {});

// "目标文件夹中没有可导出的文件。" (文件夹, 项目).
std::string nothing_to_export_text(ExportedEntries entries, const WorkbookWords& words = {});

}  // namespace workbook
