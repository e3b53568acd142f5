#pragma once

#include <filesystem>

#include "spreadsheet/workbook_reader.h"

namespace spreadsheet {

// Reads the first worksheet of a legacy binary (BIFF) workbook stored in an OLE compound file.
Sheet read_xls(const std::filesystem::path& path);

}  // namespace spreadsheet
