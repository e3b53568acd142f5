#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace spreadsheet {

// A text as an xlsx cell can hold it. A cell is XML text, which cannot carry bytes that are not UTF-8:
// each such byte becomes U+FFFD, so a name read from disk that is not valid UTF-8 does not come back the
// same from the workbook (`replaced` says so). What XML cannot carry otherwise goes in Office's escape
// "_xHHHH_": the control characters but tab and line feed (a carriage return too, which an XML reader
// would turn into a line feed), U+FFFE and U+FFFF; and a literal "_xHHHH_" is escaped as "_x005F_xHHHH_",
// so that a reader that decodes Office's escapes (this program's, Excel) reads back what was written. The
// text is not yet escaped for XML (xml_text.h does that).
struct XlsxCellText {
    std::string text;
    bool replaced = false;
    // How many characters the text has as it reads back, which is what Excel bounds.
    std::size_t characters = 0;
};
XlsxCellText xlsx_cell_text(std::string_view utf8);

// How many columns of Excel's width unit the text takes: East Asian wide and full-width characters count
// two, every other character one.
std::size_t display_width(std::string_view utf8);

}  // namespace spreadsheet
