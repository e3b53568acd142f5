#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "spreadsheet/writing/table_format.h"
#include "spreadsheet/writing/text_table.h"

class QWidget;

// What came of writing a table to a file.
struct TableFileWritten {
    // Nothing: the file is in place. operation_canceled: the user stopped the write, and nothing was left.
    std::optional<spreadsheet::WriteFailure> failure;
    // Rows with a name whose bytes are not UTF-8, which an xlsx cell cannot hold as they are: they were
    // written with U+FFFD in their place. A CSV file keeps them byte for byte.
    std::size_t replaced_rows = 0;
};

// Writes `rows` to `file` off the GUI thread, with the progress dialog "正在导出…" counting the rows and
// its cancel honoured until the file goes into place. The save picker asked before it named a file that
// exists, so that file is replaced; one that turns up only after the picker closed is refused.
TableFileWritten write_table_file(QWidget* parent, const std::filesystem::path& file, spreadsheet::TableFormat format,
                                  const spreadsheet::TextTable& rows);
