#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "format_section.h"

namespace spreadsheet {

// A cell's number format, parsed once for every cell that has it, showing a number as Excel shows it in a
// cell of any width: digits, decimals, percent, thousands separators, scientific notation, text around the
// digits, dates and times. What only lays a cell out (padding "_x", fill "*x", [Red]) is left out, since a
// name has no use for the blanks; formats Excel shows in the user's regional style (its built-in short
// date and date-time, ids 14 and 22) show the ISO form "2024-01-02 03:04:05", the other built-in formats
// those of Chinese Excel. Month and day names are English, Chinese numerals ([DBNum1]) digits. Formats
// this does not follow (fractions, conditions such as [>100]) show the number as General does.
class NumberFormat {
public:
    // General: general_text (decimal_text.h).
    NumberFormat() = default;
    // The format of a cell with format id `id`: `code` as the workbook declares it, or, when it declares
    // none (the built-in ids), the built-in one.
    static NumberFormat of(int id, std::string_view code);

    // The text a cell with this format shows for `value`.
    std::string show(double value, bool date1904) const;

private:
    enum class Mode { general, iso_date, sections };
    static NumberFormat parse(std::string_view code);

    Mode mode_ = Mode::general;
    // The sections for numbers: positive (and zero, and negative when alone), negative, zero.
    std::vector<FormatSection> sections_;
};

}  // namespace spreadsheet
