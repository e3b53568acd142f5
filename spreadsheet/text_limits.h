#pragma once

#include <cstddef>

// Bounds on the texts a reading keeps, so that memory follows what a real workbook can hold.
namespace workbook {

// Excel holds at most 32,767 characters in a cell. Before its `_xHHHH_` escapes are decoded a text can
// take 7 bytes for each, and no more: a longer one is forged.
inline constexpr std::size_t kMaxCellCharacters = 32767;
inline constexpr std::size_t kMaxCellTextBytes = 7 * kMaxCellCharacters;
// The texts a sheet keeps (its A and B cells), and those of a shared string table, each. A sheet of a
// million rows of two 30-character names keeps some 60 MB.
inline constexpr std::size_t kMaxTextBytes = 160ull * 1024 * 1024;

// ReadErrors for a text past kMaxCellTextBytes and for texts past kMaxTextBytes.
[[noreturn]] void throw_text_too_long();
[[noreturn]] void throw_too_much_text();

}  // namespace workbook
