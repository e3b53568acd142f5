/*
 * Chooses the reader for a path by the kind detect_file_kind reports, and builds the ReadError
 * that carries a failure both as words and as data.
 */
#include "spreadsheet/workbook_reader.h"

#include <utility>

#include "file_kind.h"
#include "spreadsheet/read_words.h"
#include "text_files/delimited_reader.h"
#include "xls/xls_reader.h"
#include "xlsx/xlsx_reader.h"

namespace spreadsheet {

// The base is initialised before failure_, so the message is made while failure still holds its
// values.
ReadError::ReadError(ReadFailure failure)
    : std::runtime_error(read_failure_text(failure, ReadWords{})), failure_(std::move(failure)) {}

ReadError::ReadError(ReadFault fault, std::vector<std::string> values, ReadFault detail)
    : ReadError(ReadFailure{fault, std::move(values), detail}) {}

Sheet read_first_sheet(const std::filesystem::path& path) {
    switch (detect_file_kind(path)) {
        case FileKind::zip: return read_xlsx(path);
        case FileKind::ole: return read_xls(path);
        case FileKind::comma_separated: return read_csv(path);
        case FileKind::tab_separated: return read_tab_separated(path);
    }
    throw ReadError(ReadFault::unknown_kind);
}

}  // namespace spreadsheet
