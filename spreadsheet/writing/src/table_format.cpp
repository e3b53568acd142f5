/*
 * Picks the table format from the file name's extension alone, lower-cased first so that `.XLSX`
 * counts as `.xlsx`; another extension, or none, gives nullopt.
 */
#include "spreadsheet/writing/table_format.h"

#include <string>

#include "engine/names/name_rules.h"
#include "engine/text/path_text.h"
#include "engine/text/unicode_text.h"

namespace spreadsheet {

std::optional<TableFormat> table_format_of(const std::filesystem::path& file) {
    const std::string extension =
        engine::text::to_lower(engine::split_extension(engine::utf8_from_path(file.filename())).second);
    if (extension == ".xlsx") return TableFormat::xlsx;
    if (extension == ".csv") return TableFormat::csv;
    return std::nullopt;
}

}  // namespace spreadsheet
