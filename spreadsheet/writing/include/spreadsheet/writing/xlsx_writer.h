#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <system_error>

#include "spreadsheet/writing/text_table.h"

namespace spreadsheet {

// Errors of libxlsxwriter (its lxw_error values), with Chinese texts.
const std::error_category& xlsx_error_category();

// Excel's bounds on a sheet, past which a table cannot be written.
inline constexpr std::size_t kMaxSheetRows = 1048576;
inline constexpr std::size_t kMaxSheetColumns = 16384;

struct XlsxWriteOutcome {
    // Nothing: the workbook is in place.
    std::optional<WriteFailure> failure;
    // Cells whose text held bytes that are not UTF-8 and were written with U+FFFD in their place: names
    // that will not read back as they are on disk; and the rows that hold such cells.
    std::size_t replaced_texts = 0;
    std::size_t replaced_rows = 0;
};

// Writes the table into the first sheet of a new workbook at `path`, one row per row and no header: every
// cell a text cell, every column formatted as text (so that a name typed into it later stays text, `001`
// included), each column as wide as its longest text, East Asian wide characters counted double, within
// 8 and 80 characters.
XlsxWriteOutcome write_xlsx(const std::filesystem::path& path, const TextTable& table, ExistingFile existing,
                            const WriteProgress& progress = {});

}  // namespace spreadsheet
