// Journaled runs on real folders: killed at chosen points and restored, undone, cancelled in each phase,
// and journals that are not whole.
#include "engine/journal/journal.h"

// A crash is made with fork and SIGKILL, which Windows lacks: there the tests that need one are left out.
#if !defined(_WIN32)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/rename/outcome_text.h"
#include "engine/rename/rename_engine.h"
#include "journal/crc32.h"
#include "tests/engine/support/rename_checks.h"
#include "tests/support/temp_folder.h"

using namespace engine;
namespace std_fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Progress is reported at each thousand items, so 3000 files give every phase reports at 1000,
// 2000 and 3000. Tests that stop a run at 2000 need that value to be reported; a size below 2000
// would leave them without their point.
constexpr std::size_t kItems = 3000;

// A few thousand files and two folders, renamed by a batch with an exchange, a cycle and a shift of every
// other name into the next one's.
struct BigBatch {
    // The renamed folder and the journal folder are kept apart, so snapshots of the first never
    // contain journal files and a listing of the second holds only this batch's runs.
    TempFolder dir;
    TempFolder journals;
    std::vector<RenamePair> pairs;

    // The first seven pairs take names that other items still hold: f0 and f1 swap, f2, f3 and f4
    // go round in a cycle, and the folders d1 and d2 swap. No order of direct renames could do
    // this, so the run has to pass through temporary names.
    BigBatch() {
        for (std::size_t i = 0; i < kItems; ++i) dir.add("f" + std::to_string(i) + ".txt");
        dir.add("d1/");
        dir.add("d2/");
        pairs = {{"f0.txt", "f1.txt"}, {"f1.txt", "f0.txt"}, {"f2.txt", "f3.txt"}, {"f3.txt", "f4.txt"},
                 {"f4.txt", "f2.txt"}, {"d1", "d2"},         {"d2", "d1"}};
        // Starts at 5 because f0 to f4 are used above. These 2995 files go to free g names, which
        // makes 3002 pairs in all. The total is deliberately not a multiple of 1000 for the tests:
        // the closing report at 3002 can be told from the one at 3000.
        for (std::size_t i = 5; i < kItems; ++i)
            pairs.push_back({"f" + std::to_string(i) + ".txt", "g" + std::to_string(i) + ".txt"});
    }

    // Returns a fresh value on each call, so a test can add its own callbacks without changing
    // what the next caller gets.
    RunOptions options() const {
        RunOptions o;
        o.journal_dir = journals.path();
        return o;
    }
};

#if !defined(_WIN32)
// Runs the batch in a child process that kills itself with SIGKILL when `at` first holds.
void run_and_kill(const BigBatch& batch, std::function<bool(const RunProgress&)> at) {
    // The child gets a copy of the batch's memory but works on the same folders on disk, which is
    // how the parent can examine what the killed run left behind.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RunOptions options = batch.options();
        options.on_progress = [&](const RunProgress& p) {
            // SIGKILL cannot be caught, so no destructor, buffer flush or cleanup runs in the
            // child after this point. Only what had already reached the system is left for the
            // restore.
            if (at(p)) raise(SIGKILL);
        };
        execute_two_phase_rename(batch.dir.path(), batch.pairs, ConflictMode::strict, AutoSuffixMode::space_paren,
                                 options);
        // Reached only when the condition never held. Leaving by _exit skips destructors and exit
        // handlers, so the child does not tear down its copies of objects the parent still uses.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that ran to its end exits with 0 and fails here; otherwise a point that is never
    // reported would pass as a restored run that had needed no restoring.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed where asked";
}
#endif

// Tests the prefix alone, which is broader than the full shape of a temporary name, so a leftover
// with an odd ending is found too.
bool has_temporary_names(const TempFolder& dir) {
    for (const auto& name : dir.names()) {
        if (name.starts_with(".__tmp_renamer__")) return true;
    }
    return false;
}

}  // namespace

#if !defined(_WIN32)
TEST(Journal, AKilledRunIsRestoredExactlyFromEveryPoint) {
    struct Point {
        const char* name;
        std::function<bool(const RunProgress&)> at;
    };
    // The first and third conditions name only a phase. They hold at that phase's first report,
    // where done is 0, because the child dies at the first match. The last one waits for done to
    // reach 3002, which comes after the report at 3000.
    const Point points[] = {
        {"before the first move", [](const RunProgress& p) { return p.phase == RunPhase::moving_to_temporary; }},
        {"in the middle of the temporary pass",
         [](const RunProgress& p) { return p.phase == RunPhase::moving_to_temporary && p.done == 2000; }},
        {"between the passes", [](const RunProgress& p) { return p.phase == RunPhase::moving_to_final; }},
        {"in the middle of the final pass",
         [](const RunProgress& p) { return p.phase == RunPhase::moving_to_final && p.done == 2000; }},
        {"right after the last rename",
         [](const RunProgress& p) { return p.phase == RunPhase::moving_to_final && p.done == p.total; }},
    };
    for (const auto& point : points) {
        SCOPED_TRACE(point.name);
        // Each point gets new folders, so one interrupted run cannot affect the next and exactly
        // one journal is expected below.
        BigBatch batch;
        const Lines before = batch.dir.snapshot();
        run_and_kill(batch, point.at);

        const std::vector<JournalRecord> journals = list_journals(batch.journals.path());
        ASSERT_EQ(journals.size(), 1u);
        // This holds even for the last point: all 3002 renames are made by then, but the journal
        // has not been closed, so the run still counts as unfinished and is taken back as a whole.
        EXPECT_FALSE(journals[0].finished);
        EXPECT_FALSE(journals[0].damaged);
        EXPECT_EQ(journals[0].items, batch.pairs.size());
        EXPECT_EQ(journals[0].folder, batch.dir.path().string());

        const TakeBack restored = restore_unfinished(journals[0].file);
        EXPECT_EQ(restored.refusal, TakeBack::Refusal::none);
        EXPECT_EQ(failure_lines(restored), Lines{});
        EXPECT_EQ(batch.dir.snapshot(), before);
        EXPECT_FALSE(has_temporary_names(batch.dir));
        // Reads the journal again from disk, since the record in the list was taken before the
        // restore and does not show its outcome.
        EXPECT_TRUE(describe_journal(journals[0].file).undone);
        // A second restore has nothing to do and touches nothing.
        EXPECT_EQ(restore_unfinished(journals[0].file).refusal, TakeBack::Refusal::already_ended);
        EXPECT_EQ(batch.dir.snapshot(), before);
    }
}
#endif

// Follows five items through a run and two undos. The swap of a and b and the move of c come back
// at once, z.txt comes back only when its old name is free, and the file that was d.txt stays
// where it was moved to.
TEST(Journal, UndoBringsBackAFinishedRunAndReportsWhatChangedSince) {
    TempFolder dir({"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"});
    TempFolder journals;
    RunOptions options;
    options.journal_dir = journals.path();
    const RenameResult run = execute_two_phase_rename(
        dir.path(),
        {{"a.txt", "b.txt"}, {"b.txt", "a.txt"}, {"c.txt", "x.txt"}, {"d.txt", "y.txt"}, {"e.txt", "z.txt"}},
        ConflictMode::strict, AutoSuffixMode::space_paren, options);
    ASSERT_EQ(run.ok, 5);
    // Someone else renames one result and takes another item's old name meanwhile.
    std_fs::rename(dir / "y.txt", dir / "elsewhere.txt");
    // The name e.txt became free when the run moved that file to z.txt. Writing it again makes the
    // undo of that one item meet an existing target.
    dir.write("e.txt", "new e");

    const std::vector<JournalRecord> listed = list_journals(journals.path());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].finished);
    const TakeBack undone = undo_run(listed[0].file, options);
    ASSERT_EQ(undone.refusal, TakeBack::Refusal::none) << refusal_text(undone);
    expect_invariants(undone.result, undone.pairs.size());
    // The item renamed since is left where it is, and the old name another entry took is not taken back.
    EXPECT_EQ(failure_lines(undone),
              (Lines{"z.txt -> e.txt：目标已存在", "elsewhere.txt -> d.txt：这次重命名之后已被再次改名，未撤销"}));
    // Each line is a name and its content, and the content is the name the file was created with.
    // So z.txt:e.txt is the original e file still waiting, while e.txt:new e shows that the
    // newcomer was not overwritten.
    EXPECT_EQ(dir.snapshot(), (Lines{"a.txt:a.txt", "b.txt:b.txt", "c.txt:c.txt", "e.txt:new e", "elsewhere.txt:d.txt",
                                     "z.txt:e.txt"}));
    // The undo is a run of its own, journaled beside the first. An item it could not move (its old name
    // taken) keeps the first run undoable, so that the undo can be tried again once the name is free.
    const std::vector<JournalRecord> after = list_journals(journals.path());
    // The newest journal comes first: index 0 is the undo and index 1 the run it takes back.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_TRUE(after[0].finished);
    EXPECT_EQ(after[0].kind, RunKind::undo);
    EXPECT_EQ(after[0].takes_back, after[1].file);
    EXPECT_FALSE(after[1].undone);
    std_fs::remove(dir / "e.txt");
    // With e.txt gone, the second undo moves z.txt back and has only the renamed file to report.
    // That kind of failure does not keep the run open, so it now counts as undone and a third
    // attempt is refused.
    EXPECT_EQ(failure_lines(undo_run(after[1].file)),
              Lines{"elsewhere.txt -> d.txt：这次重命名之后已被再次改名，未撤销"});
    EXPECT_TRUE(describe_journal(after[1].file).undone);
    EXPECT_EQ(undo_run(after[1].file).refusal, TakeBack::Refusal::already_undone);
}

// Up to the end of the temporary pass a cancel must leave the folder as it was, which at 2000
// items means moving those already renamed back. Once the final pass has begun the request is
// ignored and all 3002 renames are completed.
TEST(Journal, ACancelledRunRenamesNothingInEitherPhaseBeforeTheFinalPass) {
    struct Case {
        const char* name;
        RunPhase phase;
        std::size_t done;
        bool honoured;
    };
    const Case cases[] = {
        {"while checking", RunPhase::checking, 1000, true},
        {"before the first move", RunPhase::moving_to_temporary, 0, true},
        {"in the middle of the temporary pass", RunPhase::moving_to_temporary, 2000, true},
        {"once the final pass has begun", RunPhase::moving_to_final, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BigBatch batch;
        const Lines before = batch.dir.snapshot();
        bool requested = false;
        RunOptions options = batch.options();
        options.on_progress = [&](const RunProgress& p) {
            // The flag stays set once raised, so the request is still seen if the run asks only
            // later, when the phase or count has moved on.
            requested = requested || (p.phase == c.phase && p.done >= c.done);
        };
        options.cancel_requested = [&] { return requested; };
        const RenameResult result = execute_two_phase_rename(batch.dir.path(), batch.pairs, ConflictMode::strict,
                                                             AutoSuffixMode::space_paren, options);
        EXPECT_EQ(result.cancelled, c.honoured);
        EXPECT_FALSE(has_temporary_names(batch.dir));
        if (c.honoured) {
            EXPECT_EQ(result.ok, 0);
            EXPECT_TRUE(result.failures.empty());
            EXPECT_EQ(batch.dir.snapshot(), before);
        } else {
            EXPECT_EQ(result.ok, static_cast<int>(batch.pairs.size()));
        }
        // Nothing is left to restore after a cancelled run.
        for (const auto& record : list_journals(batch.journals.path())) EXPECT_TRUE(record.finished);
    }
}

// Fixes the exact sequence of reports. With 3002 pairs, checking and the temporary pass end their
// reports at 3000, and only the final pass adds one at the full total. While listing, the total is
// still 0.
TEST(Journal, ProgressComesAtEveryPhaseAndEveryThousandItems) {
    BigBatch batch;
    std::vector<std::pair<RunPhase, std::size_t>> seen;
    RunOptions options;
    options.on_progress = [&](const RunProgress& p) {
        seen.emplace_back(p.phase, p.done);
        EXPECT_EQ(p.total, p.phase == RunPhase::listing ? 0u : batch.pairs.size());
    };
    execute_two_phase_rename(batch.dir.path(), batch.pairs, ConflictMode::strict, AutoSuffixMode::space_paren, options);
    const std::vector<std::pair<RunPhase, std::size_t>> expected = {
        {RunPhase::listing, 0},
        {RunPhase::checking, 0},
        {RunPhase::checking, 1000},
        {RunPhase::checking, 2000},
        {RunPhase::checking, 3000},
        {RunPhase::moving_to_temporary, 0},
        {RunPhase::moving_to_temporary, 1000},
        {RunPhase::moving_to_temporary, 2000},
        {RunPhase::moving_to_temporary, 3000},
        {RunPhase::moving_to_final, 0},
        {RunPhase::moving_to_final, 1000},
        {RunPhase::moving_to_final, 2000},
        {RunPhase::moving_to_final, 3000},
        {RunPhase::moving_to_final, batch.pairs.size()},
    };
    EXPECT_EQ(seen, expected);
}

#if !defined(_WIN32)
TEST(Journal, AJournalThatIsNotWholeIsListedAsDamagedAndChangesNothing) {
    BigBatch batch;
    // Stopping at the start of the final pass leaves the items under temporary names. That makes
    // any action taken on a damaged journal visible in the snapshot.
    run_and_kill(batch, [](const RunProgress& p) { return p.phase == RunPhase::moving_to_final; });
    const std_fs::path journal = list_journals(batch.journals.path()).at(0).file;
    std::ifstream in(journal, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Lines after_kill = batch.dir.snapshot();
    struct Case {
        const char* name;
        std::string content;
    };
    std::string flipped = bytes;
    // XOR with a nonzero value always changes the byte, whatever it was, and the length stays the
    // same, so the damage cannot be noticed by size.
    flipped[bytes.size() / 2] = static_cast<char>(flipped[bytes.size() / 2] ^ 0x20);
    const Case cases[] = {
        {"cut inside the plan", bytes.substr(0, bytes.size() / 2)},
        {"one byte changed in the plan", flipped},
        {"garbage", std::string(4096, 'x')},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the journals are listed.
        std::ofstream(journal, std::ios::binary | std::ios::trunc) << c.content;
        const std::vector<JournalRecord> listed = list_journals(batch.journals.path());
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_TRUE(listed[0].damaged);
        EXPECT_EQ(restore_unfinished(journal).refusal, TakeBack::Refusal::damaged);
        EXPECT_EQ(undo_run(journal).refusal, TakeBack::Refusal::damaged);
        EXPECT_EQ(batch.dir.snapshot(), after_kill);
    }
}

// The unfinished run is the oldest of 61 journals, so a limit that went by age alone would remove
// it first.
TEST(Journal, OnlyTheNewestFiftyAreKeptAndAnUnfinishedOneNeverGoes) {
    BigBatch batch;
    run_and_kill(batch, [](const RunProgress& p) { return p.phase == RunPhase::moving_to_final; });
    const std_fs::path unfinished = list_journals(batch.journals.path()).at(0).file;
    TempFolder dir({"a"});
    RunOptions options = batch.options();
    // One file goes back and forth, a to b on even turns and b to a on odd ones, so each run has a
    // real rename to record. They work on another folder but write to the same journal folder.
    for (int i = 0; i < 60; ++i) {
        const std::string from = i % 2 == 0 ? "a" : "b";
        ASSERT_EQ(execute_two_phase_rename(dir.path(), {{from, i % 2 == 0 ? "b" : "a"}}, ConflictMode::strict,
                                           AutoSuffixMode::space_paren, options)
                      .ok,
                  1);
    }
    const std::vector<JournalRecord> listed = list_journals(batch.journals.path());
    // The fifty newest of the sixty finished runs plus the unfinished one, which is last because
    // the list runs from newest to oldest.
    EXPECT_EQ(listed.size(), 51u);
    EXPECT_EQ(listed.back().file, unfinished);
}
#endif

TEST(Journal, RecordsAreCheckedWithTheStandardCrc32) {
    // The nine-digit input is one step of eight bytes with one byte left over, and the sentence of
    // 43 bytes is five steps with three left over, so both the loop and its remainder are checked.
    struct Case {
        std::string_view bytes;
        std::uint32_t crc;
    };
    // Check values of the zlib/PNG CRC-32; the longer inputs run through the eight-bytes-a-step loop.
    const Case cases[] = {
        {"", 0x00000000u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
    };
    for (const auto& c : cases) EXPECT_EQ(crc32(c.bytes), c.crc) << c.bytes;
}

// Lists and tries to restore the journal from inside the run's own progress callback, at the
// moment the items carry temporary names. A restore allowed here would move them away from under
// the final pass.
TEST(Journal, ARunStillGoingOnIsInUseAndIsNeverRestored) {
    BigBatch batch;
    bool checked = false;
    RunOptions options = batch.options();
    options.on_progress = [&](const RunProgress& p) {
        if (p.phase != RunPhase::moving_to_final || p.done != 0) return;
        const std::vector<JournalRecord> listed = list_journals(batch.journals.path());
        // In a lambda a failed ASSERT returns only from the lambda. The flag set at the end stays
        // false then, and also when the callback never gets this far, so the check after the run
        // catches both.
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_TRUE(listed[0].in_use);
        EXPECT_FALSE(listed[0].finished);
        EXPECT_EQ(restore_unfinished(listed[0].file).refusal, TakeBack::Refusal::in_use);
        checked = true;
    };
    const RenameResult result = execute_two_phase_rename(batch.dir.path(), batch.pairs, ConflictMode::strict,
                                                         AutoSuffixMode::space_paren, options);
    EXPECT_TRUE(checked);
    EXPECT_EQ(result.ok, static_cast<int>(batch.pairs.size()));
    EXPECT_FALSE(list_journals(batch.journals.path())[0].in_use);
}
