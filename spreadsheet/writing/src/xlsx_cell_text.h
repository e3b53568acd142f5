#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace spreadsheet {

// A text as an xlsx cell can hold it. A cell is XML text, which cannot carry bytes that are not UTF-8:
// each such byte becomes U+FFFD, so a name read from disk that is not valid UTF-8 does not come back the
// same from the workbook (`replaced` says so). A literal "_xHHHH_" is escaped as "_x005F_xHHHH_", and
// NUL, U+FFFE and U+FFFF, which XML does not allow either, as "_x0000_", "_xFFFE_" and "_xFFFF_", so that a
// reader that decodes Office's escapes (this program's, Excel) reads back what was written. The other
// control characters are escaped by libxlsxwriter itself.
struct XlsxCellText {
    std::string text;
    bool replaced = false;
};
XlsxCellText xlsx_cell_text(std::string_view utf8);

// How many columns of Excel's width unit the text takes: East Asian wide and full-width characters count
// two, every other character one.
std::size_t display_width(std::string_view utf8);

}  // namespace spreadsheet
