#pragma once

#include <optional>
#include <string>

namespace spreadsheet {

class ZipArchive;

// Where the parts that the first worksheet needs are stored in an .xlsx package.
struct WorkbookLayout {
    std::string first_sheet;
    std::optional<std::string> shared_strings;
    std::optional<std::string> styles;
    bool date1904 = false;
};

// Follows the package relationships to the workbook and from its first sheet in tab order to the sheet's part.
WorkbookLayout read_workbook_layout(const ZipArchive& archive);

}  // namespace spreadsheet
