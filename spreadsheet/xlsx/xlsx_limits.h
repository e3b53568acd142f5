#pragma once

#include <cstdint>

namespace workbook {

// The most any one part of a workbook may inflate to. A sheet of a million two-column rows stays far
// below it; a decompression bomb reaches it within a second and is refused.
inline constexpr std::uint64_t kPartLimitBytes = 256ull * 1024 * 1024;

}  // namespace workbook
