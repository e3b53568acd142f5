/*
 * Appends texts to a shared buffer under a size cap and builds the ReadErrors for exceeding the
 * limits.
 */
#include "text_limits.h"

#include <string>

#include "spreadsheet/workbook_reader.h"

namespace spreadsheet {

std::uint32_t append_text(std::string& texts, std::vector<std::uint32_t>& ends, std::string_view text) {
    // Checked before either container changes, so a refused text leaves both as they were.
    if (texts.size() + text.size() > kMaxTextBytes) throw_too_much_text();
    texts.append(text);
    ends.push_back(static_cast<std::uint32_t>(texts.size()));
    return static_cast<std::uint32_t>(ends.size() - 1);
}

void throw_text_too_long() { throw ReadError(ReadFault::cell_text_too_long, {std::to_string(kMaxCellCharacters)}); }

void throw_too_much_text() {
    throw ReadError(ReadFault::sheet_text_too_large, {std::to_string(kMaxTextBytes / (1024 * 1024))});
}

}  // namespace spreadsheet
