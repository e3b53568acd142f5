#pragma once

#include <string>
#include <system_error>

#include "spreadsheet/writing/text_table.h"
#include "spreadsheet/writing/write_words.h"

namespace spreadsheet {

// The reason in `words`: "没有写入权限", "磁盘空间不足", ...; the system's own text for the rare others.
std::string write_failure_reason(std::error_code error, const WriteWords& words = {});
// "导出失败：{path}：{reason}", the text the user reads.
std::string write_failure_text(const WriteFailure& failure, const WriteWords& words = {});

}  // namespace spreadsheet
