#pragma once

#include <cstddef>
#include <cstdint>

namespace spreadsheet {

// The most the sheet or the shared strings may inflate to. A sheet of a million two-column rows stays far
// below it; a decompression bomb reaches it within a second and is refused.
inline constexpr std::uint64_t kPartLimitBytes = 256ull * 1024 * 1024;
// The parts that only lead to the sheet (workbook, relationships, styles) are small in every workbook a
// program writes; this bounds the time a flood of elements there can take.
inline constexpr std::uint64_t kSmallPartLimitBytes = 32ull * 1024 * 1024;
// All parts read together, so that a workbook cannot add the part limits up.
inline constexpr std::uint64_t kArchiveLimitBytes = 320ull * 1024 * 1024;
// XML elements of all parts together. Parsing costs about the same per element whether the reader uses
// it or not, so a flood of tiny elements (`<si/>`, or anything it skips) is bounded here: a sheet of a
// million two-column rows with its shared strings has some 9 million.
inline constexpr std::uint64_t kArchiveElementLimit = 16'000'000;

// Counts the format bounds (Excel has at most 64,000 cell formats) or no program comes near; more is a
// forged file, refused before it costs memory.
inline constexpr std::size_t kMaxRelationships = 1 << 16;
inline constexpr std::size_t kMaxSheets = 1 << 16;
inline constexpr std::size_t kMaxCellFormats = 1 << 16;

}  // namespace spreadsheet
