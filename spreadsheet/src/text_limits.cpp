#include "text_limits.h"

#include <string>

#include "spreadsheet/workbook_reader.h"

namespace spreadsheet {

std::uint32_t append_text(std::string& texts, std::vector<std::uint32_t>& ends, std::string_view text) {
    if (texts.size() + text.size() > kMaxTextBytes) throw_too_much_text();
    texts.append(text);
    ends.push_back(static_cast<std::uint32_t>(texts.size()));
    return static_cast<std::uint32_t>(ends.size() - 1);
}

void throw_text_too_long() {
    throw ReadError("单元格中的文字超过 " + std::to_string(kMaxCellCharacters) + " 个字符，文件可能已损坏");
}

void throw_too_much_text() {
    throw ReadError("工作表中的文字合计超过 " + std::to_string(kMaxTextBytes / (1024 * 1024)) +
                    " MB，已停止读取（文件过大或是恶意构造的）");
}

}  // namespace spreadsheet
