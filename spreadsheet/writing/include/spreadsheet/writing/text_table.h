#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

// What the table writers take and what they hand back: plain records, so that code which only builds a
// table (or reads a failure) needs no writer.
namespace spreadsheet {

// Rows of UTF-8 texts, any number of columns; a row may be shorter than others.
using TextRow = std::vector<std::string>;
using TextTable = std::vector<TextRow>;

// Whether a file already under the target name may be replaced: only when the user agreed to it (the
// save dialog's question), never by default.
enum class ExistingFile { keep, replace };

// What a writer reports while it writes, and how it is asked to stop; either may be empty.
struct WriteProgress {
    // Called every few hundred rows with the number of rows written so far, and once more when all are
    // written; false stops the writer, which then leaves nothing behind and fails with
    // std::errc::operation_canceled.
    std::function<bool(std::size_t rows_written)> keep_going;
    // Called after the last keep_going, as the file goes into place: from here on the writer cannot stop.
    std::function<void()> placing;
};

// A write that failed: the file that was to be written and why, as the system (or the xlsx writer, in
// xlsx_error_category) said it. Nothing was left under the name.
struct WriteFailure {
    std::filesystem::path path;
    std::error_code error;
};

}  // namespace spreadsheet
