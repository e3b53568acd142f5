#pragma once

#include <vector>

#include "sheet_xml.h"
#include "zip_package.h"

namespace spreadsheet {

// The parts of a workbook with the one sheet: what every reader looks for ([Content_Types].xml first, the
// relationships, the workbook, its styles with the text style) and the sheet's own parts. The parts view
// `sheet`, which must outlive them.
std::vector<PackagePart> workbook_parts(const SheetXml& sheet);

}  // namespace spreadsheet
