/*
 * Runs stored cell contents through the functions that turn them into displayed text, comparing
 * exact strings. Plain numbers go straight to general_text, date serials to serial_date_text, ISO
 * strings to iso_date_text and escaped strings to decode_escapes. The two NumberFormat tests take
 * two steps: of() picks a format from an id and a code, then show() applies it to a value under a
 * date system. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "cell_text.h"
#include "decimal_text.h"
#include "number_format.h"

using namespace spreadsheet;

// The value is cut to 15 significant digits before the layout is chosen, so 0.1 + 0.2, held as
// 0.30000000000000004, gives 0.3, and the 16 digits of 1234567890123456 become 1234567890123460.
// The rows also pin the switch to scientific notation: 1e20 is still written out in full while
// 1e21 becomes 1E+21, and 1e-7 stays plain while -2.5e-12 does not. Negative zero loses its sign,
// and NaN becomes an error text.
TEST(GeneralText, FifteenSignificantDigitsAsExcelShowsThem) {
    struct Case {
        const char* name;
        double value;
        std::string text;
    };
    const Case cases[] = {
        {"one", 1.0, "1"},
        {"negative whole", -3.0, "-3"},
        {"negative zero", -0.0, "0"},
        {"fraction", 2.5, "2.5"},
        {"binary fraction noise gone", 0.1 + 0.2, "0.3"},
        {"a third to fifteen digits", 1.0 / 3.0, "0.333333333333333"},
        {"two thirds rounded up", -2.0 / 3.0, "-0.666666666666667"},
        {"fifteen digits", 123456789012345.0, "123456789012345"},
        {"sixteen digits end in a zero", 1234567890123456.0, "1234567890123460"},
        {"nineteen digits", 1234567890123456789.0, "1234567890123460000"},
        {"rounding carries into a new digit", 9999999999999998.0, "10000000000000000"},
        {"largest plain", 1e20, "100000000000000000000"},
        {"huge in scientific notation", 1.5e25, "1.5E+25"},
        {"ten to the 21st", 1e21, "1E+21"},
        {"small plain", 1e-7, "0.0000001"},
        {"tiny in scientific notation", -2.5e-12, "-2.5E-12"},
        {"long id typed as a number", 123456789012.0, "123456789012"},
        {"not a number", std::nan(""), "#NUM!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the trace
        // above puts the row's name in the failure message.
        EXPECT_EQ(general_text(c.value), c.text);
    }
}

// Serials count days, with the time as a fraction: 3725.4 / 86400 is 1 h 2 min 5.4 s and rounds to
// 01:02:05. The 1900 system counts a 29 February 1900 that never existed as serial 60, so 59 is 28
// February and 61 is 1 March. The 1904 system starts 1462 days later, which is why 43831 there and
// 45293 here name the same day. Serials outside the calendar give nullopt, not a text.
TEST(SerialDateText, IsoDatesInBothDateSystems) {
    struct Case {
        const char* name;
        double serial;
        bool date1904;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"midnight shows the date alone", 45293, false, "2024-01-02"},
        {"time of day appended", 45293.5, false, "2024-01-02 12:00:00"},
        {"rounded to the second", 45293 + 3725.4 / 86400, false, "2024-01-02 01:02:05"},
        {"first day of 1900", 1, false, "1900-01-01"},
        {"before the fictitious leap day", 59, false, "1900-02-28"},
        {"after the fictitious leap day", 61, false, "1900-03-01"},
        {"1904 system", 0, true, "1904-01-01"},
        {"1904 system later", 43831, true, "2024-01-02"},
        {"negative serial", -1, false, std::nullopt},
        {"past 9999", 2958466, false, std::nullopt},
        {"not a number", std::nan(""), false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(serial_date_text(c.serial, c.date1904), c.text);
    }
}

// The T becomes a space, and the fraction and the Z are dropped without any shift of the clock
// time. A time of exactly midnight disappears, so a date with and without it reads the same.
TEST(IsoDateText, DropsMidnightAndKeepsSeconds) {
    EXPECT_EQ(iso_date_text("2024-01-02T00:00:00"), "2024-01-02");
    EXPECT_EQ(iso_date_text("2024-01-02T08:30:15.000Z"), "2024-01-02 08:30:15");
    EXPECT_EQ(iso_date_text("2024-01-02"), "2024-01-02");
}

// An escape is _x, four hex digits and a closing underscore. Decoding is a single pass: in
// _x005F_x0041_ the first seven characters become an underscore, and the result _x0041_ is not
// decoded again. Two adjacent escapes holding a surrogate pair must be joined into one character,
// D83D and DE00 giving U+1F600, while half a pair becomes U+FFFD. Anything that does not fit the
// pattern stays as it was.
TEST(DecodeEscapes, OfficeEscapesBecomeCharacters) {
    struct Case {
        const char* name;
        std::string stored;
        std::string text;
    };
    const Case cases[] = {
        {"no escape", "plain_x.txt", "plain_x.txt"},
        {"line break", "a_x000D__x000A_b", "a\r\nb"},
        {"escaped underscore keeps a literal escape", "_x005F_x0041_", "_x0041_"},
        {"lower-case hex", "_x00e9_", "\u00e9"},
        {"surrogate pair", "_xD83D__xDE00_", "\U0001F600"},
        {"lone surrogate replaced", "_xD83D_x", "\uFFFDx"},
        {"not hex is text", "_xZZZZ_", "_xZZZZ_"},
        {"too short is text", "_x41_", "_x41_"},
        {"chinese around", "文件_x0009_名", "文件\t名"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode_escapes(c.stored), c.text);
    }
}

// Rounding has to work on the decimal digits: 2.675 is held in binary slightly below that value,
// yet two decimals must give 2.68. Each trailing comma divides by a thousand, so 1234567 under
// 0.0,, is 1.234567 and shows 1.2. Engineering notation keeps the exponent a multiple of three,
// turning 12345 into 12.3E+3. Codes with conditions or fractions, and unknown ids, fall back to
// the general text.
TEST(NumberFormat, ShowsNumbersAsExcelShowsThem) {
    struct Case {
        const char* name;
        int id;
        // When empty, the id alone selects a built-in format. A code that is present takes
        // precedence, so id 14, a date, with code 0.00 shows 45293.00.
        std::string code;
        double value;
        std::string text;
    };
    const Case cases[] = {
        {"general", 0, "", 0.1 + 0.2, "0.3"},
        {"zero padded, as names are numbered", 164, "000", 1, "001"},
        {"more digits than placeholders", 164, "000", 12345, "12345"},
        {"literal between placeholders", 164, "000-0000", 1234567, "123-4567"},
        {"fixed decimals", 2, "", 2.5, "2.50"},
        {"decimal rounding, not binary", 2, "", 2.675, "2.68"},
        {"half away from zero", 1, "", 2.5, "3"},
        {"negative half away from zero", 1, "", -2.5, "-3"},
        {"rounding carries", 2, "", 999.995, "1000.00"},
        {"thousands separators", 4, "", -1234567.891, "-1,234,567.89"},
        {"grouping with zero padding", 164, "#,##0", 0, "0"},
        {"thousands scaling", 164, "0.0,,", 1234567, "1.2"},
        {"percent", 9, "", 0.5, "50%"},
        {"percent with decimals", 164, "0.0%", 0.1234, "12.3%"},
        {"scientific", 11, "", 12345, "1.23E+04"},
        {"scientific below one", 11, "", 0.00012, "1.20E-04"},
        {"engineering", 48, "", 12345, "12.3E+3"},
        {"optional digits", 164, "#.##", 2.5, "2.5"},
        {"optional digits of zero", 164, "#", 0, ""},
        {"point without fraction", 164, "0.", 3, "3."},
        {"integer digits before a bare point", 164, ".00", 12.5, "12.50"},
        {"quoted text around the number", 164, "\"第\"0\"集\"", 12.5, "第13集"},
        {"escaped character", 164, "\\#0", 5, "#5"},
        {"unquoted Chinese", 164, "0元", 5, "5元"},
        {"General with text", 164, "General\"个\"", 3, "3个"},
        {"padding is layout, not text", 164, "0_ ", 3, "3"},
        {"accounting padding and fill", 164, "_(* #,##0_)", 1234, "1,234"},
        {"sign before the text of a lone section", 164, "\"$\"0", -5, "-$5"},
        {"section for negatives brings its own sign", 164, "0;(0)", -5, "(5)"},
        {"section for zero", 164, "0;-0;\"零\"", 0, "零"},
        {"empty section", 164, "0;-0;", 0, ""},
        {"colour and locale left out", 164, "[Red][$-804]0.00", 1, "1.00"},
        {"currency symbol of a locale tag", 164, "[$¥-804]#,##0", 1234, "¥1,234"},
        {"Chinese currency built-in", 5, "", -1234, "¥-1,234"},
        {"accounting zero", 41, "", 0, "-"},
        {"text format shows the number", 49, "", 42, "42"},
        {"text section left to text", 164, "0.0;@", 4, "4.0"},
        {"condition not followed", 164, "[>100]0;0.0", 5, "5"},
        {"fraction not followed", 12, "", 1.5, "1.5"},
        {"unknown built-in id", 100, "", 7, "7"},
        {"declared code wins over the id", 14, "0.00", 45293, "45293.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The date system passed here is fixed at false because these rows hold no date formats
        // that would use it.
        EXPECT_EQ(NumberFormat::of(c.id, c.code).show(c.value, false), c.text);
    }
}

// The letter m means minutes beside an hour or before seconds, and the month elsewhere, so id 45
// shows 01:01 for 61 seconds past noon while a lone mm shows 01 for January. Bracketed hours are
// not wrapped at 24: 1.25 days is 30:00:00. Rounding carries upwards, 59.6 s becoming 00:01:00.
// Serial 60 does show as 1900-02-29 here, and serials outside the calendar show as plain numbers.
TEST(NumberFormat, ShowsDatesAndTimesAsExcelShowsThem) {
    struct Case {
        const char* name;
        int id;
        std::string code;
        double serial;
        bool date1904;
        std::string text;
    };
    // Rows add fractions of a day to this base, for example 0.5 for noon.
    const double day = 45293;  // 2024-01-02, a Tuesday
    const Case cases[] = {
        {"ISO date", 164, "yyyy-mm-dd", day, false, "2024-01-02"},
        {"digits only, as names are dated", 164, "yyyymmdd", day, false, "20240102"},
        {"slashes without padding", 164, "yyyy/m/d", day, false, "2024/1/2"},
        {"Chinese date", 164, "yyyy\"年\"m\"月\"d\"日\"", day, false, "2024年1月2日"},
        {"two-digit year", 164, "yy.mm.dd", day, false, "24.01.02"},
        {"month and day names", 164, "dddd, mmmm d", day, false, "Tuesday, January 2"},
        {"short names", 15, "", day, false, "2-Jan-24"},
        {"first letter of the month", 164, "mmmmm", day, false, "J"},
        {"Chinese day of the week", 164, "aaaa", day, false, "星期二"},
        {"short Chinese day of the week", 164, "aaa", day, false, "二"},
        {"minutes next to hours", 20, "", day + 0.5, false, "12:00"},
        {"minutes before seconds", 45, "", 0.5 + 61.0 / 86400, false, "01:01"},
        {"month alone", 164, "mm", day, false, "01"},
        {"twelve-hour clock", 18, "", 0.75, false, "6:00 PM"},
        {"Chinese morning and afternoon", 34, "", 0.25, false, "上午6时00分"},
        {"elapsed hours", 46, "", 1.25, false, "30:00:00"},
        {"fractions of a second", 164, "mm:ss.00", 61.2345 / 86400, false, "01:01.23"},
        {"at most thousandths of a second", 164, "ss.0000", 1.25 / 86400, false, "01.2500"},
        {"rounded to the second", 164, "hh:mm:ss", day + 59.6 / 86400, false, "00:01:00"},
        {"date and time", 164, "yyyy-mm-dd hh:mm", day + 3725.4 / 86400, false, "2024-01-02 01:02"},
        {"built-in short date in ISO form", 14, "", day, false, "2024-01-02"},
        {"built-in date and time in ISO form", 22, "", day + 0.5, false, "2024-01-02 12:00:00"},
        {"built-in Chinese date", 31, "", day, false, "2024年1月2日"},
        {"built-in Chinese month", 57, "", day, false, "2024年1月"},
        {"1904 system", 164, "yyyy-mm-dd", 0, true, "1904-01-01"},
        {"1904 system day of the week", 164, "dddd", 0, true, "Friday"},
        {"fictitious 29 February 1900", 164, "yyyy-mm-dd", 60, false, "1900-02-29"},
        {"negative serial shows the number", 164, "yyyy-mm-dd", -1, false, "-1"},
        {"serial past 9999 shows the number", 14, "", 2958466, false, "2958466"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The date system is given to show(), not to of(), so a format does not depend on the
        // epoch of the workbook it is applied to.
        EXPECT_EQ(NumberFormat::of(c.id, c.code).show(c.serial, c.date1904), c.text);
    }
}
