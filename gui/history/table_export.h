#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// Writes a table of texts to a file that spreadsheet programs open: the one door through which the list
// of past runs exports, whatever format the file is in.
namespace history {

// A row's cells, in column order, as UTF-8.
using TableRow = std::vector<std::string>;

enum class TableFormat {
    // UTF-8 with a byte-order mark (which tells spreadsheet programs the encoding), fields quoted as
    // RFC 4180 says, lines ended by CR LF.
    csv,
};

// Writes `rows` to `file`, replacing it whole only once everything is written, so that a failure leaves
// any file there as it was.
std::error_code write_table(const std::filesystem::path& file, const std::vector<TableRow>& rows, TableFormat format);

}  // namespace history
