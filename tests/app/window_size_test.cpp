/*
 * Checks that window_sizes() fits the initial and the minimum size into the free screen area less
 * the window frame, width and height apart.
 */
#include "app/window_size.h"

#include <gtest/gtest.h>

TEST(WindowSizes, CutDownOnlyWhereTheScreenLeavesTooLittleRoom) {
    struct Case {
        const char* name;
        QSize available;
        QSize initial;
        QSize minimum;
    };
    // The exact fit gives the frame away as 16 x 48. So 728 - 48 leaves 680, and 910 x 480 leaves
    // 894 x 432; below that, sizes stop at 0.
    const Case cases[] = {
        {"full HD keeps both sizes", {1920, 1040}, {980, 850}, {900, 600}},
        {"exactly room enough", {996, 898}, {980, 850}, {900, 600}},
        {"1366 x 768 with a panel: only the height of the start is cut", {1366, 728}, {980, 680}, {900, 600}},
        {"1366 x 768 at 150 %: both cut to the room", {910, 480}, {894, 432}, {894, 432}},
        {"a screen smaller than any frame", {10, 10}, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowSizes sizes = window_sizes(c.available, assumed_window_frame);
        EXPECT_EQ(sizes.initial, c.initial);
        EXPECT_EQ(sizes.minimum, c.minimum);
    }
}
