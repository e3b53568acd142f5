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

std::string quoted(const std::filesystem::path& path) { return "“" + engine::utf8_from_path(path) + "”"; }

// The kind a file that is no workbook has by its name, if it is a text kind.
std::optional<FileKind> text_kind_by_name(const std::filesystem::path& path) {
    const std::string extension = engine::text::to_lower(engine::utf8_from_path(path.extension()));
    if (extension == ".csv") return FileKind::comma_separated;
    if (extension == ".tsv" || extension == ".txt") return FileKind::tab_separated;
    return std::nullopt;
}

}  // namespace

FileKind detect_file_kind(const std::filesystem::path& path) {
    if (path.empty()) throw ReadError("没有指定文件");
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) throw ReadError("文件不存在：" + quoted(path));
    if (error) throw ReadError("无法访问文件：" + quoted(path) + "（" + error.message() + "）");
    if (status.type() == std::filesystem::file_type::directory) throw ReadError("这是一个文件夹，不是 Excel 文件");
    if (status.type() != std::filesystem::file_type::regular)
        throw ReadError("这不是普通文件，无法作为 Excel 文件读取");

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (errno == EACCES) throw ReadError("没有读取该文件的权限");
        throw ReadError(std::string("无法打开文件（") + std::strerror(errno) + "）");
    }
    char head[8] = {};
    in.read(head, sizeof head);
    const std::string_view start(head, static_cast<std::size_t>(in.gcount()));
    const std::optional<FileKind> text_kind = text_kind_by_name(path);
    if (start.empty()) throw ReadError(text_kind ? "文件是空的（0 字节）" : "文件是空的（0 字节），不是 Excel 工作簿");
    if (start.starts_with(kZipSignature) || start.starts_with(kEmptyZipSignature)) return FileKind::zip;
    if (start == kOleSignature) return FileKind::ole;
    if (text_kind) return *text_kind;
    throw ReadError("文件内容不是 Excel 工作簿（既不是 .xlsx 也不是 .xls 格式）");
}

}  // namespace spreadsheet
