#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "spreadsheet/cell_text.h"
#include "spreadsheet/xlsx/number_format.h"

using namespace workbook;

TEST(NumberText, WholeNumbersPlainOthersShortestExact) {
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
        {"binary fraction noise kept", 0.1 + 0.2, "0.30000000000000004"},
        {"a third", 1.0 / 3.0, "0.3333333333333333"},
        {"fifteen digits", 123456789012345.0, "123456789012345"},
        {"largest plain whole", 9999999999999998.0, "9999999999999998"},
        {"huge", 1e20, "1e+20"},
        {"tiny", 1e-7, "1e-07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(number_text(c.value), c.text);
    }
}

TEST(SerialDateText, ExcelSerialsInBothDateSystems) {
    struct Case {
        const char* name;
        double serial;
        bool date1904;
        DateKind kind;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"midnight shows the date alone", 45293, false, DateKind::date, "2024-01-02"},
        {"time of day appended", 45293.5, false, DateKind::date, "2024-01-02 12:00:00"},
        {"rounded to the second", 45293 + 3725.4 / 86400, false, DateKind::date, "2024-01-02 01:02:05"},
        {"first day of 1900", 1, false, DateKind::date, "1900-01-01"},
        {"before the fictitious leap day", 59, false, DateKind::date, "1900-02-28"},
        {"after the fictitious leap day", 61, false, DateKind::date, "1900-03-01"},
        {"1904 system", 0, true, DateKind::date, "1904-01-01"},
        {"1904 system later", 43831, true, DateKind::date, "2024-01-02"},
        {"time-only format below a day", 0.75, false, DateKind::time_only, "18:00:00"},
        {"time-only format past a day", 1.25, false, DateKind::time_only, "1900-01-01 06:00:00"},
        {"not a date format", 45293, false, DateKind::none, std::nullopt},
        {"negative serial", -1, false, DateKind::date, std::nullopt},
        {"past 9999", 2958466, false, DateKind::date, std::nullopt},
        {"not a number", std::nan(""), false, DateKind::date, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(serial_date_text(c.serial, c.date1904, c.kind), c.text);
    }
}

TEST(IsoDateText, DropsMidnightAndKeepsSeconds) {
    EXPECT_EQ(iso_date_text("2024-01-02T00:00:00"), "2024-01-02");
    EXPECT_EQ(iso_date_text("2024-01-02T08:30:15.000Z"), "2024-01-02 08:30:15");
    EXPECT_EQ(iso_date_text("2024-01-02"), "2024-01-02");
}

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

TEST(DateKindOfFormat, BuiltInIdsAndFormatCodes) {
    struct Case {
        const char* name;
        int id;
        std::string code;
        DateKind kind;
    };
    const Case cases[] = {
        {"general", 0, "", DateKind::none},
        {"built-in date", 14, "", DateKind::date},
        {"built-in date time", 22, "", DateKind::date},
        {"built-in time", 20, "", DateKind::time_only},
        {"built-in chinese date", 31, "", DateKind::date},
        {"built-in percent", 10, "", DateKind::none},
        {"iso date", 164, "yyyy-mm-dd", DateKind::date},
        {"chinese literal text", 165, "yyyy\"年\"m\"月\"d\"日\"", DateKind::date},
        {"month alone", 166, "mmm", DateKind::date},
        {"minutes next to hours", 167, "h:mm", DateKind::time_only},
        {"elapsed hours", 168, "[h]:mm:ss", DateKind::time_only},
        {"am pm", 169, "h AM/PM", DateKind::time_only},
        {"locale and colour brackets", 170, "[$-804][Red]0.00", DateKind::none},
        {"quoted letters are text", 171, "0 \"days\"", DateKind::none},
        {"escaped letter is text", 172, "0\\d", DateKind::none},
        {"general word", 173, "General", DateKind::none},
        {"scientific", 174, "0.00E+00", DateKind::none},
        {"text", 175, "@", DateKind::none},
        {"only the first section decides", 176, "0;yyyy", DateKind::none},
        {"declared code wins over the id", 14, "0.00", DateKind::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(date_kind_of_format(c.id, c.code), c.kind);
    }
}
