#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace spreadsheet {

// (row, column) counted from 0 -> cell text.
using CellTexts = std::map<std::pair<std::uint32_t, std::uint16_t>, std::string>;

// The cells of the first sheet of a BIFF8 workbook stream whose texts freexl cannot give: every number as
// its cell's number format shows it (number_format.h; freexl knows only whether a format is a date), and
// what freexl leaves empty, the stored results of formulas and the true/false and error constants. Text
// cells are freexl's. Anything it cannot follow is left out.
CellTexts read_biff_cells(std::string_view workbook_stream);

}  // namespace spreadsheet
