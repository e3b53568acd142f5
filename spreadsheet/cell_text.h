#pragma once

#include <optional>
#include <string>
#include <string_view>

// Turns stored cell values into the text a rule uses.
namespace workbook {

// Whole numbers without a decimal point, others in the shortest form that reads back exactly.
std::string number_text(double value);

// How a number format shows a serial day number.
enum class DateKind { none, date, time_only };

// "YYYY-MM-DD", with " HH:MM:SS" when the time is not midnight; "HH:MM:SS" for a time-only format
// below one day. Empty when the serial lies outside the calendar Excel can show.
std::optional<std::string> serial_date_text(double serial, bool date1904, DateKind kind);

// An ISO 8601 date-time as stored in a `t="d"` cell, written like a serial date.
std::string iso_date_text(std::string_view iso);

// Decodes the `_xHHHH_` escapes that Office writes for characters XML cannot carry.
std::string decode_escapes(std::string_view text);

}  // namespace workbook
