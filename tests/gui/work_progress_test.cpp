// A rename reports each phase's own count from zero; the window shows one count across the phases, whose
// share done must never fall back, neither when a phase starts its count again nor when it has fewer
// items than the phase before.
#include "gui/work_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rename/rename_engine.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::RunPhase;

// Fails the test when `next` counts less, or a smaller share, than `previous`.
void expect_forward(const ProgressState& previous, const ProgressState& next) {
    // The count and the share are checked separately because the total may shrink between two
    // reports: the same `done` is then a larger share, while a smaller `done` could still look
    // like progress by share alone.
    EXPECT_GE(next.done, previous.done);
    EXPECT_LE(next.done, next.total);
    // done / total never falls: compared crosswise, without rounding.
    EXPECT_GE(next.done * previous.total, previous.done * next.total)
        << previous.done << "/" << previous.total << " then " << next.done << "/" << next.total;
}

// `done` and `total` are the state expected after the last of `reports`.
struct Case {
    const char* name;
    std::vector<engine::RunProgress> reports;
    std::size_t done;
    std::size_t total;
};

// A phase that has been left counts as complete, whatever it last reported: in the second case
// checking stops at 2000 of 2500 but adds 2500, and 2500 + 1200 + 700 = 4400. Phases still to come
// are taken to be as large as the current one, so 1000 of 5000 in the temporary pass gives 5000 +
// 1000 = 6000 of 3 * 5000 = 15000. A skipped checking phase adds nothing, and a report of a phase
// already left changes nothing.
const Case kCases[] = {
    {"every item passes every phase",
     {{RunPhase::checking, 0, 3000},
      {RunPhase::checking, 1000, 3000},
      {RunPhase::checking, 2000, 3000},
      {RunPhase::moving_to_temporary, 0, 3000},
      {RunPhase::moving_to_temporary, 2000, 3000},
      {RunPhase::moving_to_final, 0, 3000},
      {RunPhase::moving_to_final, 3000, 3000}},
     9000,
     9000},
    {"each phase keeps fewer items",
     {{RunPhase::checking, 0, 2500},
      {RunPhase::checking, 2000, 2500},
      {RunPhase::moving_to_temporary, 0, 1200},
      {RunPhase::moving_to_temporary, 1000, 1200},
      {RunPhase::moving_to_final, 0, 700},
      {RunPhase::moving_to_final, 700, 700}},
     4400,
     4400},
    {"random order begins at the temporary pass",
     {{RunPhase::moving_to_temporary, 0, 1500},
      {RunPhase::moving_to_temporary, 1000, 1500},
      {RunPhase::moving_to_final, 0, 1500},
      {RunPhase::moving_to_final, 1500, 1500}},
     3000,
     3000},
    {"no item passes the check",
     {{RunPhase::checking, 0, 40},
      {RunPhase::moving_to_temporary, 0, 0},
      {RunPhase::moving_to_final, 0, 0},
      {RunPhase::moving_to_final, 0, 0}},
     40,
     40},
    {"cancelled in the temporary pass",
     {{RunPhase::checking, 0, 5000},
      {RunPhase::moving_to_temporary, 0, 5000},
      {RunPhase::moving_to_temporary, 1000, 5000}},
     6000,
     15000},
    {"a late report of a phase already left",
     {{RunPhase::checking, 0, 100}, {RunPhase::moving_to_temporary, 0, 100}, {RunPhase::checking, 100, 100}},
     100,
     300},
};

// Replays each case on a fresh `WorkProgress` and compares every state with the one before,
// including the first report with the state before it. After the loop `previous` holds the final
// state.
TEST(WorkProgressAcrossPhases, OneCountThatOnlyMovesForward) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        WorkProgress progress;
        const engine::RunOptions options = progress.run_options({});
        ProgressState previous = progress.state();
        for (const engine::RunProgress& report : c.reports) {
            options.on_progress(report);
            const ProgressState state = progress.state();
            SCOPED_TRACE("phase " + std::to_string(static_cast<int>(report.phase)) + " at " +
                         std::to_string(report.done));
            expect_forward(previous, state);
            previous = state;
        }
        EXPECT_EQ(previous.done, c.done);
        EXPECT_EQ(previous.total, c.total);
    }
}

TEST(WorkProgressAcrossPhases, ThePhaseShownIsTheLatestAndTheFinalOneEndsTheCancel) {
    WorkProgress progress;
    const engine::RunOptions options = progress.run_options({});
    // The phase is optional and stays empty until the first report.
    EXPECT_FALSE(progress.state().phase);
    options.on_progress({RunPhase::checking, 0, 10});
    EXPECT_EQ(progress.state().phase, RunPhase::checking);
    options.on_progress({RunPhase::moving_to_temporary, 0, 10});
    EXPECT_EQ(progress.state().phase, RunPhase::moving_to_temporary);
    EXPECT_TRUE(progress.cancellable());
    // A report of 0 items is enough to end the cancel: the limit is the start of the final pass,
    // not its first moved item.
    options.on_progress({RunPhase::moving_to_final, 0, 10});
    EXPECT_EQ(progress.state().phase, RunPhase::moving_to_final);
    EXPECT_FALSE(progress.cancellable());
    EXPECT_EQ(phase_text(RunPhase::checking), "正在检查…");
    EXPECT_EQ(phase_text(RunPhase::moving_to_temporary), "正在移到临时名称…");
    EXPECT_EQ(phase_text(RunPhase::moving_to_final), "正在改为新名称…");
}

// The engine's own reports on a real folder where the check refuses some pairs and an existing entry
// blocks others, so that each phase has fewer items than the one before.
TEST(WorkProgressAcrossPhases, ARealRunWithRefusedItemsMovesForward) {
    TempFolder folder;
    std::vector<engine::RenamePair> pairs;
    for (int i = 0; i < 2600; ++i) {
        const std::string name = "f" + std::to_string(i) + ".txt";
        folder.add(name);
        // The branches are tried in order, so a number divisible by both 5 and 7 takes the first.
        // Of the 2600 pairs, 520 share the target same.txt, 297 name a source that does not exist,
        // 162 aim at an existing entry and 1621 can go through.
        if (i % 5 == 0) {
            pairs.push_back({name, "same.txt"});
        } else if (i % 7 == 0) {
            pairs.push_back({"missing" + std::to_string(i), "m" + std::to_string(i)});
        } else if (i % 11 == 0) {
            folder.add("taken" + std::to_string(i) + ".txt");
            pairs.push_back({name, "taken" + std::to_string(i) + ".txt"});
        } else {
            pairs.push_back({name, "g" + std::to_string(i) + ".txt"});
        }
    }
    WorkProgress progress;
    engine::RunOptions options = progress.run_options({});
    std::vector<ProgressState> states;
    // Keeps a copy of the callback that updates `progress` and calls it first, so each state
    // stored is the one after its report.
    options.on_progress = [&, report = options.on_progress](const engine::RunProgress& p) {
        report(p);
        states.push_back(progress.state());
    };
    const engine::RenameResult result = engine::execute_two_phase_rename(
        folder.path(), pairs, engine::ConflictMode::strict, engine::AutoSuffixMode::space_paren, options);
    // The run must contain refused and renamed items alike; otherwise it would not show phases
    // that shrink without becoming empty.
    ASSERT_GT(result.fail, 0);
    ASSERT_GT(result.ok, 0);
    ASSERT_GT(states.size(), 6u);
    for (std::size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE("report " + std::to_string(i));
        expect_forward(states[i - 1], states[i]);
    }
    // Even with refused items the count must end full, which requires the total to drop to what
    // the phases really handled.
    EXPECT_EQ(states.back().done, states.back().total);
    // If all pairs passed through all three phases the total would be 3 * 2600 = 7800. A smaller
    // one shows that refused items were taken out of the later phases.
    EXPECT_LT(states.back().total, 3 * pairs.size());
}

// Work without phases reports through `report` instead of the run options, and its state must
// leave the phase empty.
TEST(WorkProgressInOneStage, CountsItsItemsAndNamesNoPhase) {
    WorkProgress progress;
    EXPECT_EQ(progress.state().total, 0u);
    progress.report(3, 4);
    EXPECT_EQ(progress.state().done, 3u);
    EXPECT_EQ(progress.state().total, 4u);
    // A count beyond the total is held at the total: 9 of 4 becomes 4 of 4.
    progress.report(9, 4);
    EXPECT_EQ(progress.state().done, 4u);
    EXPECT_FALSE(progress.state().phase);
}

}  // namespace
