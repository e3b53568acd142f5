#include "spreadsheet/writing/csv_writer.h"

#include <string_view>

#include "scratch_file.h"

namespace spreadsheet {

namespace {

void append_field(std::string& out, std::string_view field) {
    if (field.find_first_of(",;\"\r\n") == std::string_view::npos) {
        out.append(field);
        return;
    }
    out.push_back('"');
    for (const char c : field) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

}  // namespace

std::string csv_bytes(const TextTable& table) {
    std::string out = "\xEF\xBB\xBF";
    for (const TextRow& row : table) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out.push_back(',');
            append_field(out, row[i]);
        }
        out += "\r\n";
    }
    return out;
}

std::optional<WriteFailure> write_csv(const std::filesystem::path& path, const TextTable& table,
                                      ExistingFile existing) {
    ScratchFile file(path, existing);
    std::error_code error = file.error();
    if (!error) error = file.write(csv_bytes(table));
    if (!error) error = file.place();
    if (error) return WriteFailure{path, error};
    return std::nullopt;
}

}  // namespace spreadsheet
