/*
 * Decides how a spreadsheet file is to be read, or throws a ReadError that says why it cannot be.
 * The path is checked with the file system first, then up to eight bytes are read from the start
 * of the file. A known signature wins over the name, and the extension counts only when no
 * signature matches or to choose the error for an empty file.
 */
#include "file_kind.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/text/path_text.h"
#include "engine/text/unicode_text.h"
#include "spreadsheet/workbook_reader.h"

namespace spreadsheet {

namespace {

constexpr std::string_view kZipSignature("PK\x03\x04", 4);
// An archive without entries starts with its end record.
constexpr std::string_view kEmptyZipSignature("PK\x05\x06", 4);
constexpr std::string_view kOleSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

// The kind a file that is no workbook has by its name, if it is a text kind.
std::optional<FileKind> text_kind_by_name(const std::filesystem::path& path) {
    const std::string extension = engine::text::to_lower(engine::utf8_from_path(path.extension()));
    if (extension == ".csv") return FileKind::comma_separated;
    if (extension == ".tsv" || extension == ".txt") return FileKind::tab_separated;
    return std::nullopt;
}

}  // namespace

FileKind detect_file_kind(const std::filesystem::path& path) {
    if (path.empty()) throw ReadError(ReadFault::no_file);
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A missing path may set error as well, so this test comes before the general one; otherwise a
    // missing file would be reported as inaccessible.
    if (status.type() == std::filesystem::file_type::not_found)
        throw ReadError(ReadFault::file_missing, {engine::utf8_from_path(path)});
    if (error) throw ReadError(ReadFault::file_inaccessible, {engine::utf8_from_path(path), error.message()});
    if (status.type() == std::filesystem::file_type::directory) throw ReadError(ReadFault::is_folder);
    if (status.type() != std::filesystem::file_type::regular) throw ReadError(ReadFault::not_regular_file);

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (errno == EACCES) throw ReadError(ReadFault::no_read_permission);
        throw ReadError(ReadFault::cannot_open_because, {std::strerror(errno)});
    }
    char head[8] = {};
    in.read(head, sizeof head);
    // gcount keeps the view to the bytes really read: a three-byte file gives three, which match
    // no signature and leave the name to decide.
    const std::string_view start(head, static_cast<std::size_t>(in.gcount()));
    const std::optional<FileKind> text_kind = text_kind_by_name(path);
    if (start.empty()) throw ReadError(text_kind ? ReadFault::empty_text_file : ReadFault::empty_file);
    if (start.starts_with(kZipSignature) || start.starts_with(kEmptyZipSignature)) return FileKind::zip;
    if (start == kOleSignature) return FileKind::ole;
    if (text_kind) return *text_kind;
    throw ReadError(ReadFault::not_a_workbook);
}

}  // namespace spreadsheet
