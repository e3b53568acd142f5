#include <gtest/gtest.h>

#include "engine/rename_engine.h"
#include "tests/support/temp_folder.h"

using namespace engine;

TEST(TwoPhaseRename, SwapsAndCyclesSucceed) {
    TempFolder dir({"a.txt", "b.txt", "x", "y", "z"});
    const auto result = execute_two_phase_rename(
        dir.path(), {{"a.txt", "b.txt"}, {"b.txt", "a.txt"}, {"x", "y"}, {"y", "z"}, {"z", "x"}});
    EXPECT_EQ(result.ok, 5);
    EXPECT_EQ(result.fail, 0);
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"a.txt:b.txt", "b.txt:a.txt", "x:z", "y:x", "z:y"}));
}
