#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Dates as photos and their metadata write them, and the moments they stand for.
namespace photo_dates {

// A date and time as a camera's clock showed it, with its offset from UTC where the file says it.
struct CivilTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int nanosecond = 0;
    std::optional<int> offset_minutes;
};

// EXIF's "YYYY:MM:DD HH:MM:SS" (dashes or slashes between the date's parts taken too) and XMP's ISO 8601
// forms ("YYYY-MM-DDTHH:MM[:SS[.fraction]][Z|±HH:MM]", or the date alone, taken at midnight), trailing
// blanks and NULs ignored. Nothing for a text that is not a real date in years 1700 to 2200: the blank
// and all-zero dates cameras write when their clock was never set among them.
std::optional<CivilTime> parse_date_text(std::string_view text);

// EXIF's SubSecTime fields: the digits of a fraction of a second ("25" is a quarter); nothing unless it
// is digits (blanks around ignored).
std::optional<int> parse_subsecond_nanoseconds(std::string_view text);

// EXIF's OffsetTime fields and the tail of ISO 8601: "+08:00", "-0530", "Z"; nothing otherwise.
std::optional<int> parse_offset_minutes(std::string_view text);

// The moment in nanoseconds since 1970-01-01 00:00 UTC: by the time's own offset, else as the time in
// this process's time zone (a camera's clock shows local time and says nothing more).
std::optional<std::int64_t> unix_nanoseconds(const CivilTime& time);

}  // namespace photo_dates
