#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "spreadsheet/writing/text_table.h"

namespace spreadsheet {

// The table as Excel writes "CSV UTF-8": a UTF-8 byte order mark (without it Chinese Excel reads the file
// as GB18030), fields separated by commas and quoted as RFC 4180 says, CR LF after every record. Besides
// commas, quotes and line breaks, a field with a semicolon is quoted too, so that a reader which decides
// between comma and semicolon by the first record (as this program's does) sees only the commas. Texts
// are written byte for byte, so a name that is not valid UTF-8 reads back the same here.
std::string csv_bytes(const TextTable& table);

// Writes csv_bytes(table) to `path`, asking `progress` as it goes whether to go on; nothing means it is in
// place.
std::optional<WriteFailure> write_csv(const std::filesystem::path& path, const TextTable& table, ExistingFile existing,
                                      const WriteProgress& progress = {});

}  // namespace spreadsheet
