#pragma once

#include <optional>
#include <string>
#include <vector>

// One section of a number format code, parsed (number_format.cpp parses, format_section.cpp shows).
namespace spreadsheet {

enum class TokenKind {
    literal,        // text shown as it is
    digit,          // a digit placeholder: text "0", "#" or "?"
    decimal_point,  // in a number section
    exponent,       // "E+" or "E-": text holds the sign character
    percent,        // shows "%" and multiplies by 100
    general,        // "General" inside a section
    year,           // count 1-2: two digits, more: four
    month,          // count 1: 1-12, 2: 01-12, 3: Jan, 4: January, 5: J
    day,            // count 1: 1-31, 2: 01-31, 3: Mon, 4: Monday
    weekday_cjk,    // count 3: 一, 4: 星期一 (Excel's "aaa", "aaaa")
    hour,           // count 1: no padding, 2: two digits; a 12-hour clock next to an AM/PM
    minute,
    second,
    second_fraction,  // count digits of the second after ".", as in "ss.00"
    am_pm,            // text "AM/PM", "am/pm", "A/P", "a/p" or "上午/下午"
    elapsed_hours,    // "[h]": hours counted across days, count the least digits
    elapsed_minutes,
    elapsed_seconds,
};

struct FormatToken {
    TokenKind kind;
    std::string text;
    int count = 0;
};

struct FormatSection {
    std::vector<FormatToken> tokens;
    bool is_date = false;
    // Digits of the integer part grouped by three with commas ("#,##0").
    bool grouped = false;
    // Each comma right after the last digit placeholder divides by 1000 ("0.0,," shows millions).
    int thousands_scale = 0;
};

// The text a number section shows for `value`, which is not negative: the sign is the caller's choice.
std::string show_number_section(const FormatSection& section, double value);

// The text a date or time section shows for a serial day number; nothing when the serial lies outside the
// days Excel shows (it fills the cell with "#" there).
std::optional<std::string> show_date_section(const FormatSection& section, double serial, bool date1904);

}  // namespace spreadsheet
