#pragma once

#include <string>

// Numbers as Excel shows them: to 15 significant decimal digits, the precision Excel keeps, so that 0.1 + 0.2
// shows as 0.3 and a 16-digit number ends in a zero, as in Excel's own cells.
namespace spreadsheet {

// |value| as 15 significant digits d1 d2 ... d15 (d1 not 0, unless the value is 0) and the power of ten of
// d1: |value| ~ d1.d2d3... x 10^exponent.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};
DecimalDigits decimal_digits(double value);

// The digits rounded half away from zero to `decimals` places after the point: the integer part without
// leading zeros (empty for a value below one) and exactly `decimals` fraction digits.
struct FixedDecimal {
    std::string integer;
    std::string fraction;
};
FixedDecimal fixed_decimal(const DecimalDigits& digits, int decimals);

// The General format as Excel's formula bar shows a number: plain digits up to 10^21 and down to 10^-9,
// without trailing zeros, else scientific ("1.5E+25", "1E-10"); never a point without digits after it.
std::string general_text(double value);

}  // namespace spreadsheet
