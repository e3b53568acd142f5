#pragma once

#include <string>
#include <vector>

namespace workbook {

class ZipArchive;

// The workbook's shared string table: rich text runs joined, phonetic guides left out, escapes decoded.
std::vector<std::string> read_shared_strings(const ZipArchive& archive, const std::string& part);

}  // namespace workbook
