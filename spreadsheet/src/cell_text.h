#pragma once

#include <optional>
#include <string>
#include <string_view>

// Turns stored cell values into the text a rule uses.
namespace spreadsheet {

// "YYYY-MM-DD", with " HH:MM:SS" when the time is not midnight. Empty when the serial lies outside the
// calendar Excel can show.
std::optional<std::string> serial_date_text(double serial, bool date1904);

// An ISO 8601 date-time as stored in a `t="d"` cell, written like a serial date.
std::string iso_date_text(std::string_view iso);

// Decodes the `_xHHHH_` escapes that Office writes for characters XML cannot carry.
std::string decode_escapes(std::string_view text);

}  // namespace spreadsheet
