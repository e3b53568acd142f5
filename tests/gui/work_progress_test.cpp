// A rename reports each phase's own count; the bar must move forward across the phases and never jump back
// when a new phase starts its count again at zero.
#include "gui/work_progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(WorkProgressShare, BarMovesForwardAcrossTheRenamePhases) {
    WorkProgress progress;
    const engine::RunOptions options = progress.run_options({});
    const std::vector<engine::RunProgress> reports = {
        {engine::RunPhase::checking, 0, 10},
        {engine::RunPhase::checking, 10, 10},
        {engine::RunPhase::moving_to_temporary, 0, 10},
        {engine::RunPhase::moving_to_temporary, 5, 10},
        {engine::RunPhase::moving_to_temporary, 10, 10},
        {engine::RunPhase::moving_to_final, 0, 10},
        {engine::RunPhase::moving_to_final, 10, 10},
    };
    int previous = 0;
    for (const engine::RunProgress& report : reports) {
        options.on_progress(report);
        EXPECT_GE(progress.share_permille(), previous)
            << "phase " << static_cast<int>(report.phase) << " at " << report.done;
        previous = progress.share_permille();
    }
    EXPECT_EQ(progress.share_permille(), 1000);
    EXPECT_EQ(progress.done(), 10u);
}

TEST(WorkProgressShare, WorkWithoutStagesUsesItsCount) {
    WorkProgress progress;
    EXPECT_EQ(progress.share_permille(), 0);
    progress.report(3, 4);
    EXPECT_EQ(progress.share_permille(), 750);
    progress.report(9, 4);
    EXPECT_EQ(progress.share_permille(), 1000);
}

}  // namespace
