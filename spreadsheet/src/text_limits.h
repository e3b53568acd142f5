#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Bounds on the texts a reading keeps, so that memory follows what a real workbook can hold.
namespace spreadsheet {

// Excel holds at most 32,767 characters in a cell. Before its `_xHHHH_` escapes are decoded a text can
// take 7 bytes for each, and no more: a longer one is forged.
inline constexpr std::size_t kMaxCellCharacters = 32767;
inline constexpr std::size_t kMaxCellTextBytes = 7 * kMaxCellCharacters;
// The texts a sheet keeps (its A and B cells), and those of a shared string table, each. A sheet of a
// million rows of two 30-character names keeps some 60 MB.
inline constexpr std::size_t kMaxTextBytes = 160ull * 1024 * 1024;
// A rule file kept as text is read whole. This is what a worksheet part may inflate to (xlsx_limits.h): a
// million rows of two long names fit in it in any of the encodings read.
inline constexpr std::size_t kMaxTextFileBytes = 256ull * 1024 * 1024;

// Appends `text` to texts laid back to back as in a Sheet (`ends` holding where each ends) and returns its
// number; throws the ReadError of throw_too_much_text past kMaxTextBytes, which also keeps the 32-bit ends
// far from their limit.
std::uint32_t append_text(std::string& texts, std::vector<std::uint32_t>& ends, std::string_view text);

// ReadErrors for a text past kMaxCellTextBytes and for texts past kMaxTextBytes.
[[noreturn]] void throw_text_too_long();
[[noreturn]] void throw_too_much_text();

}  // namespace spreadsheet
