#pragma once

#include <filesystem>

namespace spreadsheet {

enum class FileKind { zip, ole, comma_separated, tab_separated };

// Tells a workbook's container by its first bytes, whatever its name ends in, since a workbook renamed is
// still a workbook. Text has no such mark: a file that is no workbook is read as text when its name ends in
// .csv (comma_separated), .tsv or .txt (tab_separated). Anything else (missing, a folder, empty, another
// kind of file) is a ReadError.
FileKind detect_file_kind(const std::filesystem::path& path);

}  // namespace spreadsheet
