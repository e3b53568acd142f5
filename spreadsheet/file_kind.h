#pragma once

#include <filesystem>

namespace workbook {

enum class FileKind { zip, ole };

// Tells the container of a workbook by its first bytes, whatever its name ends in. Anything that is
// neither a zip package nor an OLE compound file (missing, a folder, empty, text) is a ReadError.
FileKind detect_file_kind(const std::filesystem::path& path);

}  // namespace workbook
