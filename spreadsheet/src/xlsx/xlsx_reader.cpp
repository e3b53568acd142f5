/*
 * Lets the workbook layout name the parts to read, then loads shared strings and cell formats
 * before the first sheet, whose cells refer to them.
 */
#include "xlsx/xlsx_reader.h"

#include <string>
#include <utility>
#include <vector>

#include "xlsx/cell_styles.h"
#include "xlsx/shared_strings.h"
#include "xlsx/workbook_layout.h"
#include "xlsx/worksheet_reader.h"
#include "xlsx/xlsx_limits.h"
#include "xlsx/zip_archive.h"

namespace spreadsheet {

Sheet read_xlsx(const std::filesystem::path& path) {
    const ZipArchive archive(path, kArchiveLimitBytes);
    const WorkbookLayout layout = read_workbook_layout(archive);
    SharedStrings shared_strings =
        layout.shared_strings ? read_shared_strings(archive, *layout.shared_strings) : SharedStrings();
    // Kept in a named local because WorksheetContext holds just a reference to it, which must stay
    // valid through the call below.
    const CellFormats formats = layout.styles ? read_cell_formats(archive, *layout.styles) : CellFormats();
    return read_worksheet(archive, layout.first_sheet, std::move(shared_strings), {formats, layout.date1904});
}

}  // namespace spreadsheet
