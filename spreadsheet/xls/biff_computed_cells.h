#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace workbook {

// (row, column) counted from 0 -> cell text.
using CellTexts = std::map<std::pair<std::uint32_t, std::uint16_t>, std::string>;

// The cells of the first sheet of a BIFF8 workbook stream that freexl leaves empty: the stored results
// of formulas and the true/false and error constants. Anything it cannot follow is left out.
CellTexts read_biff_computed_cells(std::string_view workbook_stream);

}  // namespace workbook
