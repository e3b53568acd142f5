#pragma once

#include <system_error>

#include "spreadsheet/writing/xlsx_writer.h"

namespace spreadsheet {

// Why the xlsx writer itself refused to write, as error codes of xlsx_error_category.
enum class XlsxError { sheet_too_large = 1, text_too_long, package_failed };

inline std::error_code make_error_code(XlsxError error) { return {static_cast<int>(error), xlsx_error_category()}; }

}  // namespace spreadsheet
