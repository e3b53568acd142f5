#include "spreadsheet/writing/xlsx_writer.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include <xlsxwriter.h>

#include "engine/testing/operation_delay.h"
#include "scratch_file.h"
#include "write_pace.h"
#include "xlsx_cell_text.h"
#include "xlsx_error_text.h"

namespace spreadsheet {

namespace {

constexpr double kNarrowestColumn = 8;
constexpr double kWidestColumn = 80;
// Excel's built-in number format "@": the cell shows and keeps what was typed as text.
constexpr std::uint8_t kTextFormat = 49;

class XlsxErrorCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "xlsxwriter"; }
    std::string message(int value) const override { return xlsx_error_text(value, WriteWords{}); }
};

std::error_code xlsx_error(lxw_error error) { return {static_cast<int>(error), xlsx_error_category()}; }

// Failures of libxlsxwriter's own file operations leave the system's reason in errno, which says more
// (a full disk, a missing permission) than the library's code.
bool is_file_operation(lxw_error error) {
    switch (error) {
        case LXW_ERROR_CREATING_XLSX_FILE:
        case LXW_ERROR_CREATING_TMPFILE:
        case LXW_ERROR_READING_TMPFILE:
        case LXW_ERROR_ZIP_FILE_OPERATION:
        case LXW_ERROR_ZIP_FILE_ADD:
        case LXW_ERROR_ZIP_CLOSE: return true;
        default: return false;
    }
}

bool fits_a_sheet(const TextTable& table) {
    return table.size() <= kMaxSheetRows &&
           std::all_of(table.begin(), table.end(), [](const TextRow& row) { return row.size() <= kMaxSheetColumns; });
}

std::vector<double> column_widths(const TextTable& table) {
    std::vector<std::size_t> widest;
    for (const TextRow& row : table) {
        if (row.size() > widest.size()) widest.resize(row.size());
        for (std::size_t i = 0; i < row.size(); ++i) widest[i] = std::max(widest[i], display_width(row[i]));
    }
    std::vector<double> widths;
    widths.reserve(widest.size());
    // Two more than the text leaves the margins Excel draws inside a cell.
    for (const std::size_t width : widest) {
        widths.push_back(std::clamp(static_cast<double>(width + 2), kNarrowestColumn, kWidestColumn));
    }
    return widths;
}

// Gives up a workbook that rows were written to. Debian's libxlsxwriter closes a sheet's temporary file
// only as it puts the package together, not when the workbook is freed: freed, the deleted file would stay
// open, and hold its disk space, until the program ends. So the workbook is closed instead, into the
// scratch file, which is then removed unplaced.
void give_up(lxw_workbook* book) { workbook_close(book); }

// Writes the workbook to the file named `file` through libxlsxwriter.
std::error_code write_workbook(const std::string& file, const TextTable& table, const WriteProgress& progress,
                               XlsxWriteOutcome& outcome) {
    if (!go_on(progress, 0)) return std::make_error_code(std::errc::operation_canceled);
    lxw_workbook_options options{};
    // Rows go to the file as they are written, with their strings inline, instead of all being kept in
    // memory with a shared string table until the end. Not for a sheet without rows, whose temporary file
    // the library would never close.
    options.constant_memory = table.empty() ? LXW_FALSE : LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(file.c_str(), &options);
    if (book == nullptr) return xlsx_error(LXW_ERROR_MEMORY_MALLOC_FAILED);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* text = workbook_add_format(book);
    if (sheet == nullptr || text == nullptr) {
        lxw_workbook_free(book);
        return xlsx_error(LXW_ERROR_MEMORY_MALLOC_FAILED);
    }
    format_set_num_format_index(text, kTextFormat);
    const std::vector<double> widths = column_widths(table);
    for (std::size_t column = 0; column < widths.size(); ++column) {
        const auto at = static_cast<lxw_col_t>(column);
        worksheet_set_column(sheet, at, at, widths[column], text);
    }
    lxw_error error = LXW_NO_ERROR;
    for (std::size_t row = 0; row < table.size() && error == LXW_NO_ERROR; ++row) {
        engine::fs::testing::pace_operation();
        if (row != 0 && row % kRowsPerReport == 0 && !go_on(progress, row)) {
            give_up(book);
            return std::make_error_code(std::errc::operation_canceled);
        }
        bool replaced_in_row = false;
        for (std::size_t column = 0; column < table[row].size() && error == LXW_NO_ERROR; ++column) {
            const XlsxCellText cell = xlsx_cell_text(table[row][column]);
            if (cell.replaced) {
                ++outcome.replaced_texts;
                replaced_in_row = true;
            }
            error = worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                           cell.text.c_str(), text);
        }
        if (replaced_in_row) ++outcome.replaced_rows;
    }
    if (error != LXW_NO_ERROR) {
        give_up(book);
        return xlsx_error(error);
    }
    errno = 0;
    error = workbook_close(book);
    if (error == LXW_NO_ERROR) {
        return go_on(progress, table.size()) ? std::error_code{} : std::make_error_code(std::errc::operation_canceled);
    }
    if (is_file_operation(error) && errno != 0) return {errno, std::generic_category()};
    return xlsx_error(error);
}

}  // namespace

const std::error_category& xlsx_error_category() {
    // Error codes compare their categories by address, so there is exactly one; it holds no state.
    static const XlsxErrorCategory category;
    return category;
}

XlsxWriteOutcome write_xlsx(const std::filesystem::path& path, const TextTable& table, ExistingFile existing,
                            const WriteProgress& progress) {
    XlsxWriteOutcome outcome;
    if (!fits_a_sheet(table)) {
        outcome.failure = WriteFailure{path, xlsx_error(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)};
        return outcome;
    }
    ScratchFile file(path, existing);
    std::error_code error = file.error();
    if (!error) error = write_workbook(file.name_for_library(), table, progress, outcome);
    if (!error) {
        if (progress.placing) progress.placing();
        error = file.place();
    }
    if (error) outcome.failure = WriteFailure{path, error};
    return outcome;
}

}  // namespace spreadsheet
