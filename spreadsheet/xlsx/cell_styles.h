#pragma once

#include <string>
#include <vector>

#include "spreadsheet/cell_text.h"

namespace workbook {

class ZipArchive;

// For each cell format (the `s` index of a cell), whether it shows numbers as dates or times.
std::vector<DateKind> read_cell_date_kinds(const ZipArchive& archive, const std::string& part);

}  // namespace workbook
