#pragma once

#include <filesystem>
#include <optional>

namespace spreadsheet {

// The kinds of file a table is exported to.
enum class TableFormat { xlsx, csv };

// What a chosen file is written as, by its extension in any letter case: nothing for one that is neither
// ".xlsx" nor ".csv".
std::optional<TableFormat> table_format_of(const std::filesystem::path& file);

}  // namespace spreadsheet
