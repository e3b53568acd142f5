#pragma once

#include <filesystem>

#include "spreadsheet/workbook_reader.h"

namespace workbook {

// Reads the first worksheet of a legacy binary (BIFF) workbook stored in an OLE compound file.
Sheet read_xls(const std::filesystem::path& path);

}  // namespace workbook
