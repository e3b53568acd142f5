/*
 * Turns the date texts of metadata into moments, in two steps. The parsers walk a text with a
 * shared cursor, `at`, which the small helpers move only past what they accept, and fill a
 * CivilTime; unix_nanoseconds then places it on the UTC line, by its offset or by the process's
 * time zone. Between the two a caller may complete the fraction and the offset from other fields.
 * A text that breaks the pattern anywhere gives nothing rather than a partial date.
 */
#include "civil_time.h"

#include <chrono>
#include <ctime>

namespace photo_dates {
namespace {

// Signed 64-bit nanoseconds around 1970 reach only from 1677 to 2262, so these years keep the
// product in unix_nanoseconds from overflowing.
constexpr int kFirstYear = 1700;
constexpr int kLastYear = 2200;
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads exactly `count` digits at `at`, moving past them.
std::optional<int> digits(std::string_view text, std::size_t& at, std::size_t count) {
    // The first test keeps the unsigned subtraction in the second from wrapping round.
    if (at > text.size() || text.size() - at < count) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (!is_digit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // Moved only once all digits are read, so a failed call leaves the cursor where it was.
    at += count;
    return value;
}

// Moves past one character if it is among `any_of`; otherwise the cursor stays, which lets callers
// use it for optional parts too.
bool take(std::string_view text, std::size_t& at, std::string_view any_of) {
    if (at >= text.size() || any_of.find(text[at]) == std::string_view::npos) return false;
    ++at;
    return true;
}

std::string_view without_padding(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

// Digits of a fraction of a second, as many as given; those past nanoseconds are dropped.
int fraction_nanoseconds(std::string_view text, std::size_t& at) {
    int value = 0;
    int place = 0;
    for (; at < text.size() && is_digit(text[at]); ++at, ++place) {
        // Further digits are still walked over and counted, but no longer added, so the value
        // stays below one second. "25" gives 25 with two places, and the loop below multiplies by
        // ten seven times, to 250000000.
        if (place < 9) value = value * 10 + (text[at] - '0');
    }
    for (; place < 9; ++place) value *= 10;
    return value;
}

bool is_real(const CivilTime& t) {
    using namespace std::chrono;
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)}, day{static_cast<unsigned>(t.day)}};
    // date.ok() refuses month or day zero and days such as 30 February. A second of 60 is refused
    // as well.
    return t.year >= kFirstYear && t.year <= kLastYear && date.ok() && t.hour <= 23 && t.minute <= 59 && t.second <= 59;
}

}  // namespace

std::optional<int> parse_offset_minutes(std::string_view text) {
    text = without_padding(text);
    if (text == "Z") return 0;
    std::size_t at = 0;
    if (text.empty() || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    const int sign = text[0] == '-' ? -1 : 1;
    at = 1;
    const std::optional<int> hours = digits(text, at, 2);
    if (!hours) return std::nullopt;
    // The colon is optional: a failed take is ignored, and the minutes are read from the same
    // place.
    take(text, at, ":");
    const std::optional<int> minutes = digits(text, at, 2);
    // Nothing may follow the minutes. "-0530" passes with 5 and 30 and gives -(5 * 60 + 30) =
    // -330.
    if (!minutes || at != text.size() || *hours > 14 || *minutes > 59) return std::nullopt;
    return sign * (*hours * 60 + *minutes);
}

std::optional<int> parse_subsecond_nanoseconds(std::string_view text) {
    text = without_padding(text);
    if (text.empty()) return std::nullopt;
    std::size_t at = 0;
    const int value = fraction_nanoseconds(text, at);
    if (at != text.size()) return std::nullopt;
    return value;
}

std::optional<CivilTime> parse_date_text(std::string_view text) {
    text = without_padding(text);
    CivilTime t;
    std::size_t at = 0;
    const auto year = digits(text, at, 4);
    if (!year || !take(text, at, ":-/")) return std::nullopt;
    const auto month = digits(text, at, 2);
    if (!month || !take(text, at, ":-/")) return std::nullopt;
    const auto day = digits(text, at, 2);
    if (!day) return std::nullopt;
    t.year = *year;
    t.month = *month;
    t.day = *day;
    if (at < text.size()) {
        if (!take(text, at, " T")) return std::nullopt;
        const auto hour = digits(text, at, 2);
        if (!hour || !take(text, at, ":")) return std::nullopt;
        const auto minute = digits(text, at, 2);
        if (!minute) return std::nullopt;
        t.hour = *hour;
        t.minute = *minute;
        // Seconds are optional: in "12:30+08:00" this finds a plus sign, the second stays 0, and
        // the rest is read as the offset.
        if (take(text, at, ":")) {
            const auto second = digits(text, at, 2);
            if (!second) return std::nullopt;
            t.second = *second;
            if (take(text, at, ".,")) t.nanosecond = fraction_nanoseconds(text, at);
        }
        if (at < text.size()) {
            t.offset_minutes = parse_offset_minutes(text.substr(at));
            if (!t.offset_minutes) return std::nullopt;
        }
    }
    if (!is_real(t)) return std::nullopt;
    return t;
}

std::optional<std::int64_t> unix_nanoseconds(const CivilTime& t) {
    // Checked again because the fields are open to change after parsing.
    if (!is_real(t) || t.nanosecond < 0 || t.nanosecond >= kNanosecondsPerSecond) return std::nullopt;
    std::int64_t seconds = 0;
    if (t.offset_minutes) {
        using namespace std::chrono;
        const sys_days date{year{t.year} / month{static_cast<unsigned>(t.month)} / day{static_cast<unsigned>(t.day)}};
        // Local time is ahead of UTC by the offset, so the offset is subtracted: 08:00 at +08:00
        // loses 480 * 60 seconds and becomes 00:00 UTC.
        seconds = date.time_since_epoch().count() * 86'400 + t.hour * 3600 + t.minute * 60 + t.second -
                  std::int64_t{*t.offset_minutes} * 60;
    } else {
        std::tm local{};
        local.tm_year = t.year - 1900;
        local.tm_mon = t.month - 1;
        local.tm_mday = t.day;
        local.tm_hour = t.hour;
        local.tm_min = t.minute;
        local.tm_sec = t.second;
        // The zone's rules decide whether summer time was in force.
        local.tm_isdst = -1;
        // -1 is also a real moment (one second before 1970 in UTC); only a success fills in the weekday.
        local.tm_wday = -1;
        const std::time_t made = std::mktime(&local);
        if (made == static_cast<std::time_t>(-1) && local.tm_wday < 0) return std::nullopt;
        seconds = static_cast<std::int64_t>(made);
    }
    // The fraction counts forward before 1970 too: -1 second with 250000000 gives -750000000.
    return seconds * kNanosecondsPerSecond + t.nanosecond;
}

}  // namespace photo_dates
