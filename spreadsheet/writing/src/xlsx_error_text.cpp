/*
 * Turns a libxlsxwriter error number into a sentence for the user, taking the phrase from the
 * caller's WriteWords; related errors share one phrase, and an error without its own is given in
 * the library's words inside a general phrase.
 */
#include "xlsx_error_text.h"

#include <xlsxwriter.h>

#include "engine/text/phrase.h"
#include "spreadsheet/writing/xlsx_writer.h"

namespace spreadsheet {

std::string xlsx_error_text(int value, const WriteWords& words) {
    switch (static_cast<lxw_error>(value)) {
        case LXW_ERROR_MEMORY_MALLOC_FAILED: return words.out_of_memory;
        case LXW_ERROR_CREATING_XLSX_FILE: return words.cannot_create;
        case LXW_ERROR_CREATING_TMPFILE:
        case LXW_ERROR_READING_TMPFILE: return words.temporary_file;
        case LXW_ERROR_ZIP_FILE_OPERATION:
        case LXW_ERROR_ZIP_FILE_ADD:
        case LXW_ERROR_ZIP_CLOSE: return words.write_error;
        case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
            // The limits go in as text, rows before columns, from the same constants that
            // write_xlsx checks a table against.
            return engine::text::fill_in(words.past_sheet_bounds,
                                         {std::to_string(kMaxSheetRows), std::to_string(kMaxSheetColumns)});
        case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED: return words.cell_text_too_long;
        default: return engine::text::fill_in(words.xlsx_error, {lxw_strerror(static_cast<lxw_error>(value))});
    }
}

}  // namespace spreadsheet
