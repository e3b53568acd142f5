/*
 * Writes date cells and escaped strings as plain UTF-8 text. A serial number is rounded to whole
 * seconds, split into a day and a time of day, and each part is formatted on its own. ISO dates
 * are cut and rejoined as strings, with no check of the calendar. Escapes are decoded in a single
 * pass from left to right, joining surrogate pairs on the way.
 */
#include "cell_text.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/text/unicode_text.h"
#include "hex_digit.h"
#include "serial_dates.h"

namespace spreadsheet {

namespace {

// In the 1900 system serial 59 counts from 1899-12-31 and gives 1900-02-28, while 61 counts from
// 1899-12-30 and gives 1900-03-01.
std::string date_part(long long day_number, bool date1904) {
    using namespace std::chrono;
    // The 1900 system counts the fictitious 1900-02-29, so serials before it are one day off.
    const sys_days epoch = date1904                               ? sys_days{year{1904} / 1 / 1}
                           : (day_number >= 1 && day_number < 60) ? sys_days{year{1899} / 12 / 31}
                                                                  : sys_days{year{1899} / 12 / 30};
    const year_month_day ymd{epoch + days{day_number}};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return buffer;
}

std::string time_part(long long seconds_of_day) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", seconds_of_day / 3600, seconds_of_day / 60 % 60,
                  seconds_of_day % 60);
    return buffer;
}

// The code unit of an escape starting at `at`, or -1 when the text there is not an escape.
int escape_at(std::string_view text, std::size_t at) {
    // An escape is seven characters long, and the length test comes first so that the fixed
    // positions can be read; `at` may equal the text's size.
    if (at + 7 > text.size() || text[at] != '_' || text[at + 1] != 'x' || text[at + 6] != '_') return -1;
    int unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        const int digit = hex_value(text[i]);
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

bool is_high_surrogate(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

}  // namespace

std::optional<std::string> serial_date_text(double serial, bool date1904) {
    // NaN would pass both range comparisons, so it needs the isfinite test before llround.
    if (!std::isfinite(serial) || serial < 0 || serial >= kLastSerial) return std::nullopt;
    // Rounding before the split lets a carry reach the day: 2.999999 becomes 259200 seconds, which
    // is day 3 at midnight, not day 2 with a time of 24:00:00.
    const long long seconds = std::llround(serial * kSecondsPerDay);
    const long long day_number = seconds / kSecondsPerDay;
    const long long seconds_of_day = seconds % kSecondsPerDay;
    std::string text = date_part(day_number, date1904);
    if (seconds_of_day != 0) text += ' ' + time_part(seconds_of_day);
    return text;
}

std::string iso_date_text(std::string_view iso) {
    // "2024-01-02T03:04:05.000Z": keep the date, and the time to the second unless it is midnight.
    const std::size_t t = iso.find('T');
    if (t == std::string_view::npos) return std::string(iso);
    // Eight characters hold HH:MM:SS, which leaves out fractions and the zone; the time is not
    // converted.
    std::string_view time = iso.substr(t + 1, 8);
    if (time == "00:00:00") return std::string(iso.substr(0, t));
    return std::string(iso.substr(0, t)) + ' ' + std::string(time);
}

std::string decode_escapes(std::string_view text) {
    if (text.find("_x") == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const int unit = escape_at(text, at);
        if (unit < 0) {
            // Copying byte by byte leaves multi-byte UTF-8 characters intact.
            out += text[at++];
            continue;
        }
        // Output is never scanned again, so "_x005F_x0041_" becomes the literal "_x0041_", not
        // "A".
        at += 7;
        if (is_high_surrogate(unit)) {
            const int low = escape_at(text, at);
            if (is_low_surrogate(low)) {
                // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600, a single character.
                engine::text::append_utf8(out, 0x10000 + ((static_cast<std::uint32_t>(unit) - 0xD800) << 10) +
                                                   (static_cast<std::uint32_t>(low) - 0xDC00));
                at += 7;
                continue;
            }
        }
        // Half a pair has no UTF-8 form. After a lone high surrogate `at` has moved past that
        // escape alone, so whatever follows is decoded in its own turn.
        engine::text::append_utf8(out, is_high_surrogate(unit) || is_low_surrogate(unit)
                                           ? kReplacementCharacter
                                           : static_cast<std::uint32_t>(unit));
    }
    return out;
}

}  // namespace spreadsheet
