/*
 * Turns a number or a serial day into the text that one parsed format section asks for. A number
 * is first scaled, then broken into decimal digits, and those digits are dealt out to the
 * section's placeholders by position; a last walk over the tokens joins them with the literal
 * text. A date is first rounded to whole ticks of the finest unit shown, split into day and time,
 * and then written token by token. Both expect tokens whose commas, minutes and second fractions
 * the parser has already settled, and neither changes the section.
 */
#include "format_section.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "decimal_text.h"
#include "serial_dates.h"

namespace spreadsheet {

namespace {

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
// Starts on Sunday because show_date_section uses a weekday in which 0 is Sunday as the index,
// here and in the CJK names below.
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kCjkDayNames[] = {"日", "一", "二", "三", "四", "五", "六"};

bool is_digit_token(const FormatToken& token) { return token.kind == TokenKind::digit; }

// `value` (not negative) with zeros in front up to `width` digits.
std::string padded(long long value, int width) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const auto digits = static_cast<int>(end - buffer);
    std::string out(static_cast<std::size_t>(std::max(0, width - digits)), '0');
    out.append(buffer, end);
    return out;
}

// "1234567" -> "1,234,567".
std::string grouped_by_three(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: for seven
        // digits at i = 1 (six left) and i = 4 (three left). The i > 0 test keeps "123" from
        // becoming ",123".
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// Where each part of a number section's placeholders lies.
struct Layout {
    std::vector<std::size_t> integer;   // digit tokens before the point or the exponent
    std::vector<std::size_t> fraction;  // digit tokens after the point
    std::vector<std::size_t> exponent;  // digit tokens after the exponent
    std::size_t point = static_cast<std::size_t>(-1);
    std::size_t exponent_token = static_cast<std::size_t>(-1);
};

Layout layout_of(const FormatSection& section) {
    Layout layout;
    // The part moves only forward, so digits after a second point still count as fraction.
    // "0.00E+00" gives integer {0}, point 1, fraction {2, 3}, exponent_token 4 and exponent {5,
    // 6}.
    enum class Part { integer, fraction, exponent } part = Part::integer;
    for (std::size_t i = 0; i < section.tokens.size(); ++i) {
        const FormatToken& token = section.tokens[i];
        if (token.kind == TokenKind::decimal_point && part == Part::integer) {
            layout.point = i;
            part = Part::fraction;
        } else if (token.kind == TokenKind::exponent && part != Part::exponent) {
            layout.exponent_token = i;
            part = Part::exponent;
        } else if (is_digit_token(token)) {
            (part == Part::integer    ? layout.integer
             : part == Part::fraction ? layout.fraction
                                      : layout.exponent)
                .push_back(i);
        }
    }
    return layout;
}

// What a placeholder shows where the number has no digit for it.
std::string filler(const FormatToken& placeholder) {
    if (placeholder.text == "0") return "0";
    if (placeholder.text == "?") return " ";
    return "";
}

// The texts of the integer placeholders, filled from the right; digits beyond the placeholders go to the
// first one. `before_point` receives digits when there is no integer placeholder at all (".00" shows 12.50).
void fill_integer(const FormatSection& section, const Layout& layout, std::string digits,
                  std::vector<std::string>& texts, std::string& before_point) {
    if (layout.integer.empty()) {
        before_point = digits;
        return;
    }
    if (section.grouped) {
        // Grouping reads the integer as one run: the zeros the placeholders ask for, then the commas.
        const auto zeros =
            static_cast<std::size_t>(std::count_if(layout.integer.begin(), layout.integer.end(),
                                                   [&](std::size_t i) { return section.tokens[i].text == "0"; }));
        // With "0,000" the value 12 becomes "0012" here and then "0,012". A value below one
        // arrives with no digits, and "#,##0" gives it its single "0".
        if (digits.size() < zeros) digits.insert(0, zeros - digits.size(), '0');
        texts[layout.integer.front()] = grouped_by_three(digits);
        for (std::size_t k = 1; k < layout.integer.size(); ++k) texts[layout.integer[k]].clear();
        return;
    }
    std::size_t left = digits.size();
    // Dealing from the right keeps the units under the last placeholder whatever text stands
    // between them: 1234 in "0-00" puts 4 and 3 in the last two and 2 in the first, then the
    // leftover 1 goes in front of that 2, giving "12-34".
    for (std::size_t k = layout.integer.size(); k-- > 0;) {
        const std::size_t at = layout.integer[k];
        if (left > 0) {
            texts[at] = digits[--left];
        } else {
            texts[at] = filler(section.tokens[at]);
        }
    }
    if (left > 0) texts[layout.integer.front()].insert(0, digits.substr(0, left));
}

// The fraction placeholders left to right; zeros at the end of the fraction are dropped under "#" and
// shown as blanks under "?".
void fill_fraction(const FormatSection& section, const Layout& layout, const std::string& digits,
                   std::vector<std::string>& texts) {
    // digits has one character per fraction placeholder, so one index serves both. For 12.5 in
    // "0.0#" the digits are "50": the 0 falls under "#" and is dropped, the 5 stops the loop, and
    // 12.5 is shown. A "0" placeholder stops it too, so "0.#0" keeps both digits.
    std::size_t significant = digits.size();
    while (significant > 0 && digits[significant - 1] == '0' &&
           section.tokens[layout.fraction[significant - 1]].text != "0") {
        --significant;
    }
    for (std::size_t k = 0; k < layout.fraction.size(); ++k) {
        const std::size_t at = layout.fraction[k];
        texts[at] = k < significant ? std::string(1, digits[k]) : filler(section.tokens[at]);
    }
}

// Rounds toward minus infinity where the built-in division rounds toward zero: -4 by 3 gives -2,
// not -1. Otherwise an engineering mantissa of a small value could fall below one.
int floor_div(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

struct Scientific {
    FixedDecimal mantissa;
    int exponent;
};

// The mantissa fills the integer placeholders: one digit before the point for "0.00E+00", and the exponent
// a multiple of the placeholder count for an engineering format such as "##0.0E+0".
Scientific scientific(const FormatSection& section, const Layout& layout, double value) {
    const int places = std::max<int>(1, static_cast<int>(layout.integer.size()));
    const bool engineering = places > 1 && std::any_of(layout.integer.begin(), layout.integer.end(),
                                                       [&](std::size_t i) { return section.tokens[i].text == "#"; });
    const auto decimals = static_cast<int>(layout.fraction.size());
    DecimalDigits digits = decimal_digits(value);
    if (value == 0) return {fixed_decimal(digits, decimals), 0};
    const int value_exponent = digits.exponent;
    // For 0.00012 in "##0.0E+0" the value's exponent is -4, the multiple of 3 at or below it is
    // -6, and moving the point by the difference of 2 gives 120.0E-6. Only the exponent of the
    // digits changes, so no division costs precision.
    int exponent = engineering ? floor_div(value_exponent, places) * places : value_exponent;
    digits.exponent = value_exponent - exponent;
    FixedDecimal mantissa = fixed_decimal(digits, decimals);
    // Rounding can carry into one more digit than the placeholders take (9.99 -> 10.0).
    const std::size_t limit = engineering ? static_cast<std::size_t>(places) : 1;
    if (mantissa.integer.size() > limit) {
        // The mantissa is rounded afresh from the unrounded digits: 999.96 in "##0.0E+0" first
        // gives 1000.0, four digits where three fit, and then 1.0 with exponent 3.
        exponent += engineering ? places : 1;
        digits.exponent = value_exponent - exponent;
        mantissa = fixed_decimal(digits, decimals);
    }
    return {mantissa, exponent};
}

}  // namespace

std::string show_number_section(const FormatSection& section, double value) {
    for (const FormatToken& token : section.tokens) {
        // Multiplying comes before rounding, so the decimals asked for are those of the
        // percentage: 0.1256 in "0.0%" becomes 12.56 and shows 12.6%.
        if (token.kind == TokenKind::percent) value *= 100;
    }
    for (int i = 0; i < section.thousands_scale; ++i) value /= 1000;
    const Layout layout = layout_of(section);
    std::vector<std::string> texts(section.tokens.size());
    std::string before_point;
    const bool has_exponent = layout.exponent_token != static_cast<std::size_t>(-1);
    if (has_exponent) {
        const Scientific number = scientific(section, layout, value);
        fill_integer(section, layout, number.mantissa.integer, texts, before_point);
        fill_fraction(section, layout, number.mantissa.fraction, texts);
        const std::string sign = number.exponent < 0                                 ? "-"
                                 : section.tokens[layout.exponent_token].text == "+" ? "+"
                                                                                     : "";
        texts[layout.exponent_token] = "E" + sign;
        const int width = std::max<int>(1, static_cast<int>(layout.exponent.size()));
        // Padding to the placeholder count gives each exponent placeholder a digit: 5 under "00"
        // is "05". A longer exponent such as 123 puts "12" in the first and "3" in the second.
        const std::string exponent_digits = padded(std::abs(number.exponent), width);
        // The exponent's digits go into its placeholders like an integer's.
        FormatSection exponent_part;
        // The separate section leaves grouped false, so a mantissa with commas puts none into the
        // exponent. Its tokens count from 0, hence the copy back to the section's own indexes
        // below.
        Layout exponent_layout;
        for (const std::size_t at : layout.exponent) {
            exponent_layout.integer.push_back(exponent_part.tokens.size());
            exponent_part.tokens.push_back(section.tokens[at]);
            exponent_part.tokens.back().text = "0";
        }
        std::vector<std::string> exponent_texts(exponent_part.tokens.size());
        std::string unused;
        fill_integer(exponent_part, exponent_layout, exponent_digits, exponent_texts, unused);
        for (std::size_t k = 0; k < layout.exponent.size(); ++k) texts[layout.exponent[k]] = exponent_texts[k];
    } else {
        const FixedDecimal number = fixed_decimal(decimal_digits(value), static_cast<int>(layout.fraction.size()));
        fill_integer(section, layout, number.integer, texts, before_point);
        fill_fraction(section, layout, number.fraction, texts);
    }
    // A section without placeholders (the "-" an accounting format shows for zero) shows no digits.
    if (layout.integer.empty() && layout.fraction.empty() && layout.point == static_cast<std::size_t>(-1)) {
        // fill_integer has put the digits here for want of a placeholder. Kept, they would be
        // added after the loop, and 12 in a section that holds only the text "n/a" would read
        // "n/a12".
        before_point.clear();
    }
    std::string out;
    bool placed_before_point = before_point.empty();
    for (std::size_t i = 0; i < section.tokens.size(); ++i) {
        const FormatToken& token = section.tokens[i];
        // Digits without a placeholder go right before the first point, exponent or digit token,
        // so literal text in front of ".00", such as a currency sign, stays in front of them.
        if (!placed_before_point && (i == layout.point || i == layout.exponent_token || is_digit_token(token))) {
            out += before_point;
            placed_before_point = true;
        }
        switch (token.kind) {
            case TokenKind::digit:
            case TokenKind::exponent: out += texts[i]; break;
            case TokenKind::decimal_point: out += '.'; break;
            case TokenKind::percent: out += '%'; break;
            case TokenKind::general: out += general_text(value); break;
            default: out += token.text; break;
        }
    }
    if (!placed_before_point) out += before_point;
    return out;
}

std::optional<std::string> show_date_section(const FormatSection& section, double serial, bool date1904) {
    // NaN fails both comparisons, so it needs the isfinite test; neither it nor infinity could be
    // rounded to a number of ticks.
    if (!std::isfinite(serial) || serial < 0 || serial >= kLastSerial) return std::nullopt;
    int second_digits = 0;
    bool twelve_hours = false;
    for (const FormatToken& token : section.tokens) {
        if (token.kind == TokenKind::second_fraction) second_digits = std::max(second_digits, token.count);
        // A marker anywhere switches each hour of the section, including one that stands before
        // it, so this has to be known before the first token is written.
        if (token.kind == TokenKind::am_pm) twelve_hours = true;
    }
    // Excel rounds to the finest unit the format shows, the second or a fraction of it.
    long long unit = 1;
    for (int i = 0; i < second_digits; ++i) unit *= 10;
    // Rounding once, before the split, lets a carry run through seconds, minutes, hours and the
    // day: 1.999999 at whole seconds is about 172799.9 seconds, becomes 172800 and shows as day 2
    // at 0:00:00 rather than 23:59:60.
    const long long ticks = std::llround(serial * static_cast<double>(kSecondsPerDay * unit));
    const long long day_number = ticks / (kSecondsPerDay * unit);
    const long long ticks_of_day = ticks % (kSecondsPerDay * unit);
    const long long seconds_of_day = ticks_of_day / unit;
    const long long hour = seconds_of_day / 3600;
    const long long minute = seconds_of_day / 60 % 60;
    const long long second = seconds_of_day % 60;

    using namespace std::chrono;
    int year_number = 0;
    unsigned month_number = 0;
    unsigned day_of_month = 0;
    if (!date1904 && day_number == 60) {
        // The 29 February 1900 that Excel counts, which never was.
        year_number = 1900, month_number = 2, day_of_month = 29;
    } else {
        // The two 1900 epochs lie a day apart to step over the day Excel adds: serial 59 counts
        // from 31 December 1899 to 28 February 1900, and serial 61 from 30 December 1899 to 1
        // March 1900.
        const sys_days epoch = date1904          ? sys_days{year{1904} / 1 / 1}
                               : day_number < 60 ? sys_days{year{1899} / 12 / 31}
                                                 : sys_days{year{1899} / 12 / 30};
        const year_month_day date{epoch + days{day_number}};
        year_number = static_cast<int>(date.year());
        month_number = static_cast<unsigned>(date.month());
        day_of_month = static_cast<unsigned>(date.day());
    }
    // Serial 1 of the 1900 system is a Sunday in Excel's count, and the 1904 system's serial 0 a Friday.
    const auto weekday = static_cast<std::size_t>((day_number + (date1904 ? 5 : 6)) % 7);

    std::string out;
    for (const FormatToken& token : section.tokens) {
        switch (token.kind) {
            case TokenKind::year:
                out += token.count <= 2 ? padded(year_number % 100, 2) : padded(year_number, 4);
                break;
            case TokenKind::month:
                if (token.count <= 2) {
                    out += padded(month_number, token.count);
                } else {
                    const std::string name = kMonthNames[month_number - 1];
                    out += token.count == 3 ? name.substr(0, 3) : token.count == 4 ? name : name.substr(0, 1);
                }
                break;
            case TokenKind::day:
                if (token.count <= 2) {
                    out += padded(day_of_month, token.count);
                } else {
                    const std::string name = kDayNames[weekday];
                    out += token.count == 3 ? name.substr(0, 3) : name;
                }
                break;
            case TokenKind::weekday_cjk:
                out += std::string(token.count == 3 ? "" : "星期") + kCjkDayNames[weekday];
                break;
            case TokenKind::hour: {
                const long long shown = twelve_hours ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
                out += padded(shown, token.count);
                break;
            }
            case TokenKind::minute: out += padded(minute, token.count); break;
            case TokenKind::second: out += padded(second, token.count); break;
            case TokenKind::second_fraction: {
                // The ticks within the second are padded so that leading zeros survive: 5
                // hundredths are "05", not "5". A shorter fraction in the same section takes the
                // first digits of the finest one, cut and not rounded.
                const std::string digits = padded(ticks_of_day % unit, second_digits);
                out += "." + digits.substr(0, static_cast<std::size_t>(token.count));
                break;
            }
            case TokenKind::am_pm: {
                const std::size_t slash = token.text.find('/');
                out += hour < 12 ? token.text.substr(0, slash) : token.text.substr(slash + 1);
                break;
            }
            // Whole days are turned into hours: 1.5 shows 36 under "[h]", where the ordinary hour
            // token would show 12.
            case TokenKind::elapsed_hours: out += padded(day_number * 24 + hour, token.count); break;
            case TokenKind::elapsed_minutes: out += padded((day_number * 24 + hour) * 60 + minute, token.count); break;
            case TokenKind::elapsed_seconds:
                out += padded(day_number * kSecondsPerDay + seconds_of_day, token.count);
                break;
            case TokenKind::general: out += general_text(serial); break;
            case TokenKind::literal: out += token.text; break;
            default: break;
        }
    }
    return out;
}

}  // namespace spreadsheet
