#include "gui/history/table_export.h"

#include <cerrno>
#include <fstream>
#include <random>
#include <string>

#include "engine/fs/file_system.h"
#include "engine/text/path_text.h"

namespace history {
namespace {

namespace std_fs = std::filesystem;

// A field is quoted when it holds a comma, a quote or a line break, and when blanks begin or end it, which
// some programs would otherwise drop.
bool needs_quotes(const std::string& field) {
    if (field.find_first_of(",\"\r\n") != std::string::npos) return true;
    return !field.empty() &&
           (field.front() == ' ' || field.back() == ' ' || field.front() == '\t' || field.back() == '\t');
}

void append_field(std::string& out, const std::string& field) {
    if (!needs_quotes(field)) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::string csv_of(const std::vector<TableRow>& rows) {
    std::string out = "\xEF\xBB\xBF";
    for (const TableRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out += ',';
            append_field(out, row[i]);
        }
        out += "\r\n";
    }
    return out;
}

// The stream keeps no error of its own; the C library's, which the failing call left, says why.
std::error_code last_error() {
    return errno != 0 ? std::error_code(errno, std::generic_category()) : std::make_error_code(std::errc::io_error);
}

std::error_code write_bytes(const std_fs::path& file, const std::string& bytes) {
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return last_error();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return out ? std::error_code() : last_error();
}

}  // namespace

std::error_code write_table(const std_fs::path& file, const std::vector<TableRow>& rows, TableFormat format) {
    std::string bytes;
    switch (format) {
        case TableFormat::csv: bytes = csv_of(rows); break;
    }
    // Written beside the file under a name of its own, then put in its place.
    std_fs::path partial = file;
    partial += ".partial-" + std::to_string(std::random_device()());
    if (const std::error_code ec = write_bytes(partial, bytes)) return ec;
    std::error_code ec;
    std_fs::rename(partial, file, ec);
    if (ec) {
        std::error_code ignored;
        std_fs::remove(partial, ignored);
    }
    return ec;
}

}  // namespace history
