/*
 * Checks how date text, fractions of a second and zone offsets are parsed, and how a CivilTime
 * becomes nanoseconds since 1970. The date cases go through shown(), which turns a result into one
 * line of text, so a failure prints the whole date rather than a single field. The moment cases
 * build CivilTime values directly, and the one without an offset depends on the time zone the
 * process runs in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "civil_time.h"

using namespace photo_dates;

namespace {

// "YYYY-MM-DD hh:mm:ss.nnnnnnnnn" with " +mmm" for an offset in minutes, or "none".
std::string shown(const std::optional<CivilTime>& t) {
    if (!t) return "none";
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%09d", t->year, t->month, t->day, t->hour,
                  t->minute, t->second, t->nanosecond);
    std::string out = text;
    // This asks whether an offset is there, not whether it differs from zero: "Z" adds " 0", while
    // text without a zone adds nothing.
    if (t->offset_minutes) out += " " + std::to_string(*t->offset_minutes);
    return out;
}

}  // namespace

TEST(CivilTime, ParsesTheFormsCamerasAndXmpWrite) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // The NUL case gives its length, 23 for 19 characters of date, two NULs and two blanks,
    // because a plain literal would end at the first NUL. An offset's sign covers its minutes too:
    // -05:30 is -(5 * 60 + 30) = -330.
    const Case cases[] = {
        {"EXIF", "2021:06:01 10:00:00", "2021-06-01 10:00:00.000000000"},
        {"EXIF with its closing NUL and blanks", std::string("2021:06:01 10:00:00\0\0  ", 23),
         "2021-06-01 10:00:00.000000000"},
        {"dashes", "2021-06-01 10:00:00", "2021-06-01 10:00:00.000000000"},
        {"slashes", "2021/06/01 10:00:00", "2021-06-01 10:00:00.000000000"},
        {"ISO 8601 with a zone", "2021-06-01T10:00:00+08:00", "2021-06-01 10:00:00.000000000 480"},
        {"ISO 8601 in UTC", "2021-06-01T10:00:00Z", "2021-06-01 10:00:00.000000000 0"},
        {"ISO 8601 with a fraction", "2021-06-01T10:00:00.25-05:30", "2021-06-01 10:00:00.250000000 -330"},
        {"a fraction finer than nanoseconds", "2021-06-01T10:00:00.1234567891", "2021-06-01 10:00:00.123456789"},
        {"minutes only", "2021-06-01T10:00", "2021-06-01 10:00:00.000000000"},
        {"the date alone", "2021-06-01", "2021-06-01 00:00:00.000000000"},
        {"a leap day", "2024:02:29 12:00:00", "2024-02-29 12:00:00.000000000"},
        {"the first year taken", "1700:01:01 00:00:00", "1700-01-01 00:00:00.000000000"},
        {"the last year taken", "2200:12:31 23:59:59", "2200-12-31 23:59:59.000000000"},
        {"a clock never set", "0000:00:00 00:00:00", "none"},
        {"blanks where the date was", "    :  :     :  :  ", "none"},
        {"empty", "", "none"},
        {"no leap day that year", "2023:02:29 12:00:00", "none"},
        {"month 13", "2021:13:01 10:00:00", "none"},
        {"hour 24", "2021:06:01 24:00:00", "none"},
        {"a leap second", "2021:06:30 23:59:60", "none"},
        {"before the years taken", "1699:12:31 23:59:59", "none"},
        {"after the years taken", "2201:01:01 00:00:00", "none"},
        {"a digit short", "2021:6:01 10:00:00", "none"},
        {"text after it", "2021:06:01 10:00:00 PM", "none"},
        {"a bad zone", "2021-06-01T10:00:00+8", "none"},
        {"a zone past fourteen hours", "2021-06-01T10:00:00+15:00", "none"},
        {"full-width digits are no date", "２０２１:06:01 10:00:00", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(parse_date_text(c.text)), c.expected);
    }
}

TEST(CivilTime, SubsecondsAndOffsets) {
    // The digits stand behind a decimal point, so "25" is 0.25 s and "007" is 0.007 s. A tenth
    // digit is dropped without rounding, even the 9 that would round up.
    EXPECT_EQ(parse_subsecond_nanoseconds("25"), 250'000'000);
    EXPECT_EQ(parse_subsecond_nanoseconds("007 "), 7'000'000);
    EXPECT_EQ(parse_subsecond_nanoseconds("1234567899"), 123'456'789);
    EXPECT_EQ(parse_subsecond_nanoseconds(""), std::nullopt);
    EXPECT_EQ(parse_subsecond_nanoseconds("2a"), std::nullopt);
    EXPECT_EQ(parse_offset_minutes("+08:00"), 480);
    EXPECT_EQ(parse_offset_minutes("-0530"), -330);
    EXPECT_EQ(parse_offset_minutes("Z"), 0);
    EXPECT_EQ(parse_offset_minutes("   :  "), std::nullopt);
    EXPECT_EQ(parse_offset_minutes("+08:60"), std::nullopt);
}

TEST(CivilTime, MomentsByOffsetOrByTheLocalZone) {
    // The suite runs with TZ=CST-8.
    const CivilTime local{2021, 6, 1, 10, 0, 0, 250'000'000, std::nullopt};
    // 10:00 at eight hours ahead of UTC is 02:00 UTC, second 1'622'512'800; the quarter second
    // adds 250'000'000.
    EXPECT_EQ(unix_nanoseconds(local), 1'622'512'800'250'000'000);
    CivilTime with_offset = local;
    // With an offset the zone of the process no longer counts: 10:00 at -300 minutes is 15:00 UTC,
    // thirteen hours after the moment above.
    with_offset.offset_minutes = -300;
    EXPECT_EQ(unix_nanoseconds(with_offset), 1'622'559'600'250'000'000);
    const CivilTime before_1970{1969, 12, 31, 23, 59, 59, 0, 0};
    EXPECT_EQ(unix_nanoseconds(before_1970), -1'000'000'000);
    // About 8.52e18 nanoseconds before 1970, still within the 9.22e18 that a signed 64-bit count
    // can hold.
    const CivilTime early{1700, 1, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(unix_nanoseconds(early), -8'520'336'000'000'000'000);
    // Built by hand, this date has not been through the parser, so the conversion has to check the
    // calendar itself.
    const CivilTime not_a_day{2021, 2, 30, 0, 0, 0, 0, 0};
    EXPECT_EQ(unix_nanoseconds(not_a_day), std::nullopt);
}
