#pragma once

#include <cstddef>
#include <string>
#include <system_error>

#include "spreadsheet/writing/text_table.h"

namespace spreadsheet {

// The style every written cell and column has: Excel's built-in number format "@" (text), so that a cell
// shows and keeps what it holds, and a name typed into the column later stays text, `001` included.
inline constexpr int kTextStyle = 1;

// The first sheet of a workbook holding the table, as the XML of its two parts.
struct SheetXml {
    // xl/worksheets/sheet1.xml: one row per row, no header; every cell that holds text a shared string in
    // the text style, every column in that style too and as wide as its widest text, East Asian wide
    // characters counted double, within 8 and 80 characters.
    std::string worksheet;
    // xl/sharedStrings.xml, each distinct text once.
    std::string shared_strings;
    // Cells, and rows with such a cell, whose text held bytes that are not UTF-8 (xlsx_cell_text.h).
    std::size_t replaced_texts = 0;
    std::size_t replaced_rows = 0;
};

// Builds the sheet, asking `progress` as it goes whether to go on (operation_canceled when not). A text
// longer than a cell holds fails with XlsxError::text_too_long. The table must fit a sheet.
std::error_code build_sheet_xml(const TextTable& table, const WriteProgress& progress, SheetXml& sheet);

}  // namespace spreadsheet
