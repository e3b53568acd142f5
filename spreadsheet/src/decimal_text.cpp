#include "decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace spreadsheet {

namespace {

constexpr int kSignificantDigits = 15;
// The range General shows without an exponent.
constexpr int kLargestPlainExponent = 20;
constexpr int kSmallestPlainExponent = -9;
constexpr double kLargestExact = 1e15;

// Adds one to the last digit of `digits`, carrying; true when the carry ran out of digits (999 -> 000).
bool increment(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

std::string without_trailing_zeros(std::string digits) {
    const auto last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 0 : last + 1);
    return digits;
}

std::string two_digit_exponent(int exponent) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return buffer;
}

}  // namespace

DecimalDigits decimal_digits(double value) {
    DecimalDigits out;
    if (value == 0 || !std::isfinite(value)) {
        out.digits = std::string(kSignificantDigits, '0');
        return out;
    }
    if (std::trunc(value) == value && std::fabs(value) < kLargestExact) {
        // Whole numbers of up to 15 digits are their own digits; the common case needs no printf.
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(std::fabs(value))).ptr;
        out.digits.assign(buffer, end);
        out.exponent = static_cast<int>(out.digits.size()) - 1;
        out.digits.resize(kSignificantDigits, '0');
        return out;
    }
    // "d.dddddddddddddde+XX": the C library rounds the binary value to 15 digits correctly.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, std::fabs(value));
    const std::string text = buffer;
    const std::size_t e = text.find('e');
    out.digits = text.substr(0, 1) + text.substr(2, e - 2);
    out.exponent = std::atoi(text.c_str() + e + 1);
    return out;
}

FixedDecimal fixed_decimal(const DecimalDigits& number, int decimals) {
    // The value in units of the last place kept, 10^-decimals; digit i of `number` stands for
    // 10^(exponent - i).
    const int kept = number.exponent + 1 + decimals;
    std::string units;
    if (kept <= 0) {
        // Every digit lies below the last place kept; only a first digit of 5 or more, right below it,
        // rounds up to it.
        units = kept == 0 && number.digits[0] >= '5' ? "1" : "0";
    } else {
        const auto taken = static_cast<std::size_t>(std::min(kept, kSignificantDigits));
        units = number.digits.substr(0, taken);
        if (taken < number.digits.size() && number.digits[taken] >= '5' && increment(units)) {
            units.insert(units.begin(), '1');
        }
        // Places past the 15 significant digits are zeros.
        units.append(static_cast<std::size_t>(kept) - taken, '0');
    }
    const auto fraction_digits = static_cast<std::size_t>(decimals);
    if (units.size() < fraction_digits) units.insert(0, fraction_digits - units.size(), '0');
    FixedDecimal out;
    out.integer = units.substr(0, units.size() - fraction_digits);
    out.fraction = units.substr(units.size() - fraction_digits);
    const auto first = out.integer.find_first_not_of('0');
    out.integer.erase(0, first == std::string::npos ? out.integer.size() : first);
    return out;
}

std::string general_text(double value) {
    // No cell holds one; a forged file might.
    if (!std::isfinite(value)) return "#NUM!";
    // Whole numbers of up to 15 digits, the most common by far, need no rounding.
    if (std::trunc(value) == value && std::fabs(value) < kLargestExact) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value)).ptr;
        return std::string(buffer, end);
    }
    const DecimalDigits number = decimal_digits(value);
    const std::string sign = value < 0 && number.digits.find_first_not_of('0') != std::string::npos ? "-" : "";
    const std::string significant = without_trailing_zeros(number.digits);
    if (significant.empty()) return "0";
    if (number.exponent > kLargestPlainExponent || number.exponent < kSmallestPlainExponent) {
        const std::string rest = significant.substr(1);
        return sign + significant.substr(0, 1) + (rest.empty() ? "" : "." + rest) + "E" +
               two_digit_exponent(number.exponent);
    }
    const int decimals = std::max(0, static_cast<int>(significant.size()) - 1 - number.exponent);
    const FixedDecimal fixed = fixed_decimal(number, decimals);
    const std::string fraction = without_trailing_zeros(fixed.fraction);
    return sign + (fixed.integer.empty() ? "0" : fixed.integer) + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace spreadsheet
