#pragma once

#include <filesystem>

#include "spreadsheet/workbook_reader.h"

namespace spreadsheet {

// Reads the first worksheet of an Office Open XML workbook (a zip package).
Sheet read_xlsx(const std::filesystem::path& path);

}  // namespace spreadsheet
