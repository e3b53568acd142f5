/*
 * Checks that the block of failure details starts with its heading, shows at most ten errors and
 * gives the number of those left out.
 */
#include <gtest/gtest.h>

#include "engine/failure_details.h"

TEST(FailureDetails, ShowsTheFirstTenLinesAndCountsTheRest) {
    struct Case {
        const char* name;
        int lines;
        std::string tail;
    };
    const Case cases[] = {
        {"one", 1, "\n\n失败详情（部分）：\ne1"},
        {"exactly ten", 10, "e9\ne10"},
        {"one more", 11, "e10\n... 还有 1 条未显示"},
        {"many more", 25, "e10\n... 还有 15 条未显示"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> errors;
        for (int i = 1; i <= c.lines; ++i) errors.push_back(std::string("e").append(std::to_string(i)));
        const std::string block = engine::failure_details_block(errors);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        EXPECT_EQ(block.rfind("\n\n失败详情（部分）：\ne1", 0), 0u);
        EXPECT_TRUE(block.ends_with(c.tail)) << block;
        // With 25 errors, e11 to e25 are only counted: 25 - 10 = 15.
        EXPECT_EQ(block.find("e11"), std::string::npos);
    }
    EXPECT_EQ(engine::failure_details_block({}), "");
}
