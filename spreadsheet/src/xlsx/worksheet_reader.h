#pragma once

#include <string>
#include <vector>

#include "spreadsheet/workbook_reader.h"
#include "xlsx/cell_styles.h"
#include "xlsx/shared_strings.h"

namespace spreadsheet {

class ZipArchive;

// What a worksheet's cells refer to elsewhere in the workbook.
struct WorksheetContext {
    const CellFormats& formats;
    bool date1904 = false;
};

// Streams one worksheet part into a Sheet, which takes over the shared string table.
Sheet read_worksheet(const ZipArchive& archive, const std::string& part, SharedStrings shared_strings,
                     const WorksheetContext& context);

}  // namespace spreadsheet
