/*
 * Turns a table into CSV text and brings it to its path through a ScratchFile. Both public
 * functions build their text with append_record, so a written file holds the bytes csv_bytes
 * returns. The text is gathered in memory and written in one call, and the file is placed only if
 * no earlier step failed.
 */
#include "spreadsheet/writing/csv_writer.h"

#include <string_view>

#include "engine/testing/operation_delay.h"
#include "scratch_file.h"
#include "write_pace.h"

namespace spreadsheet {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
void append_field(std::string& out, std::string_view field) {
    if (field.find_first_of(",;\"\r\n") == std::string_view::npos) {
        out.append(field);
        return;
    }
    out.push_back('"');
    for (const char c : field) {
        // A quote inside a field is doubled: `a"b` becomes `"a""b"`.
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

void append_record(std::string& out, const TextRow& row) {
    // An empty row and a row of one empty field both come out as a bare CR LF.
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) out.push_back(',');
        append_field(out, row[i]);
    }
    out += "\r\n";
}

std::error_code write_records(ScratchFile& file, const TextTable& table, const WriteProgress& progress) {
    std::string out(kByteOrderMark);
    for (std::size_t r = 0; r < table.size(); ++r) {
        engine::fs::testing::pace_operation();
        // Asked before row `r` is added, so `r` is the number of rows done, starting with 0.
        if (r % kRowsPerReport == 0 && !go_on(progress, r)) return std::make_error_code(std::errc::operation_canceled);
        append_record(out, table[r]);
    }
    if (const std::error_code written = file.write(out)) return written;
    // An empty table skips the loop and is asked about only here.
    if (!go_on(progress, table.size())) return std::make_error_code(std::errc::operation_canceled);
    return {};
}

}  // namespace

std::string csv_bytes(const TextTable& table) {
    std::string out(kByteOrderMark);
    for (const TextRow& row : table) append_record(out, row);
    return out;
}

std::optional<WriteFailure> write_csv(const std::filesystem::path& path, const TextTable& table, ExistingFile existing,
                                      const WriteProgress& progress) {
    ScratchFile file(path, existing);
    std::error_code error = file.error();
    if (!error) error = write_records(file, table, progress);
    if (!error) {
        if (progress.placing) progress.placing();
        error = file.place();
    }
    if (error) return WriteFailure{path, error};
    return std::nullopt;
}

}  // namespace spreadsheet
