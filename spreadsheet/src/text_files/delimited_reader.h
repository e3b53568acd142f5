#pragma once

#include <filesystem>

#include "spreadsheet/workbook_reader.h"

namespace spreadsheet {

// Rules kept as text: the records of a .csv (fields separated by commas or semicolons) or of a .tsv or .txt
// (tabs), in UTF-8 with or without BOM, UTF-16 with BOM or GB18030 (text_encoding.h), read like the first
// sheet of a workbook: one row per record, no header.
Sheet read_csv(const std::filesystem::path& path);
Sheet read_tab_separated(const std::filesystem::path& path);

}  // namespace spreadsheet
