#pragma once

#include <string_view>

#include "spreadsheet/cell_text.h"

namespace workbook {

// Whether a cell with this number format shows its number as a date or a time. `code` is the format
// text the workbook declares for the id, empty for the built-in ids it leaves implicit.
DateKind date_kind_of_format(int format_id, std::string_view code);

}  // namespace workbook
