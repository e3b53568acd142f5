// A run is killed at a random moment, then its restore is killed at a random moment, and the next start
// restores what is pending: every time, every name and every content must be back and no temporary name
// left. The moments are real ones (SIGKILL from outside after a random delay), so each pair meets the
// processes wherever they happen to be: between two renames, inside the journal's writing, before the
// first move or after the last.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/journal/journal.h"
#include "engine/rename/outcome_text.h"
#include "engine/rename/rename_engine.h"
#include "engine/testing/operation_delay.h"
#include "tests/support/temp_folder.h"

using namespace engine;
namespace std_fs = std::filesystem;

namespace {

constexpr int kPairs = 50;
constexpr std::size_t kItems = 2000;
// Each rename takes this much longer, so that a run lasts long enough for a random kill to land inside it.
constexpr std::chrono::microseconds kPace{20};

// Exchanges, cycles of three, and names moved along a chain onto the next one's, over 2,000 files.
std::vector<RenamePair> tangled_pairs() {
    std::vector<RenamePair> pairs;
    auto name = [](std::size_t i) { return "f" + std::to_string(i) + ".dat"; };
    std::size_t i = 0;
    for (; i + 1 < 400; i += 2) {
        pairs.push_back({name(i), name(i + 1)});
        pairs.push_back({name(i + 1), name(i)});
    }
    for (; i + 2 < 1000; i += 3) {
        pairs.push_back({name(i), name(i + 1)});
        pairs.push_back({name(i + 1), name(i + 2)});
        pairs.push_back({name(i + 2), name(i)});
    }
    for (; i < kItems; ++i) pairs.push_back({name(i), "g" + std::to_string(i) + ".dat"});
    return pairs;
}

// Runs `work` in a child process and kills it with SIGKILL after `delay`, unless it ended before.
void kill_after(std::chrono::microseconds delay, const std::function<void()>& work) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        fs::testing::set_operation_delay(kPace);
        work();
        _exit(0);
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
}

bool has_temporary_names(const TempFolder& dir) {
    const std::vector<std::string> names = dir.names();
    return std::any_of(names.begin(), names.end(),
                       [](const std::string& n) { return n.starts_with(".__tmp_renamer__"); });
}

}  // namespace

TEST(KillHarness, ARunAndItsRestoreKilledAtRandomAlwaysComeBackWhole) {
    const std::vector<RenamePair> pairs = tangled_pairs();
    const unsigned seed = std::random_device{}();
    std::printf("kill harness seed %u\n", seed);
    std::mt19937 random(seed);
    // A paced run of 2,000 items takes about 100 ms: kills fall before, inside and after it.
    std::uniform_int_distribution<int> delay_us(0, 160'000);
    int both_interrupted = 0;
    for (int round = 0; round < kPairs; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
        TempFolder dir;
        TempFolder journals;
        for (std::size_t i = 0; i < kItems; ++i) dir.add("f" + std::to_string(i) + ".dat");
        const std::vector<std::string> before = dir.snapshot();

        kill_after(std::chrono::microseconds(delay_us(random)), [&] {
            RunOptions options;
            options.journal_dir = journals.path();
            execute_two_phase_rename(dir.path(), pairs, ConflictMode::strict, AutoSuffixMode::space_paren, options);
        });
        const std::vector<PendingRun> interrupted = pending_runs(journals.path());
        if (!interrupted.empty()) {
            kill_after(std::chrono::microseconds(delay_us(random)), [&] {
                for (const PendingRun& p : pending_runs(journals.path())) restore_unfinished(p.run.file);
            });
            if (!pending_runs(journals.path()).empty()) ++both_interrupted;
        }

        // The next start.
        for (const PendingRun& pending : pending_runs(journals.path())) {
            const TakeBack back = pending.undo ? undo_run(pending.run.file) : restore_unfinished(pending.run.file);
            ASSERT_EQ(back.refusal, TakeBack::Refusal::none) << refusal_text(back);
            EXPECT_EQ(failure_lines(back), std::vector<std::string>{});
        }
        EXPECT_TRUE(pending_runs(journals.path()).empty());
        EXPECT_FALSE(has_temporary_names(dir));
        // A run that finished before its kill stays done: only an interrupted one is taken back.
        const std::vector<JournalRecord> journal_list = list_journals(journals.path());
        const bool run_finished = !journal_list.empty() && journal_list.back().finished && !journal_list.back().undone;
        if (!run_finished) {
            EXPECT_EQ(dir.snapshot(), before);
        }
    }
    std::printf("%d of %d rounds killed both the run and its restore\n", both_interrupted, kPairs);
}
