#pragma once

// The bounds of Excel's date serials, which cells and number formats both read.
namespace spreadsheet {

inline constexpr long long kSecondsPerDay = 86400;
// 9999-12-31 in the 1900 system: Excel shows nothing past it.
inline constexpr double kLastSerial = 2958466.0;

}  // namespace spreadsheet
