/*
 * Checks that answer_line and parse_answer_line agree on the text form of a date taken: "t" with
 * its nanoseconds, or "none", each ended by a newline.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "photo_dates/date_answer.h"

using namespace photo_dates;

TEST(DateAnswer, LinesGoThereAndBack) {
    for (const std::optional<std::int64_t> date :
         {std::optional<std::int64_t>(), std::optional<std::int64_t>(0), std::optional<std::int64_t>(-1'000'000'000),
          std::optional<std::int64_t>(1'622'512'800'250'000'000)}) {
        std::string line = answer_line(date);
        ASSERT_TRUE(line.ends_with('\n'));
        line.pop_back();
        // The outer optional says whether the line was an answer at all; the date_taken inside may
        // still be empty, as for "none".
        const std::optional<Answer> answer = parse_answer_line(line);
        ASSERT_TRUE(answer.has_value()) << line;
        EXPECT_EQ(answer->date_taken, date);
    }
    EXPECT_EQ(answer_line(std::nullopt), "none\n");
    EXPECT_EQ(answer_line(5), "t 5\n");
}

TEST(DateAnswer, AnythingElseIsNoAnswer) {
    // The long number does not fit into 64 bits and must be refused, not wrapped or clamped.
    for (const char* line :
         {"", "ready", "t", "t ", "t 12x", "t  12", "t 99999999999999999999", "None", "none ", "x 1", "t +1"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(parse_answer_line(line).has_value());
    }
}
