// Restores and undos on real folders: killed themselves, with the folder moved, replaced, made read-only
// or holding names no new name may have, with a journal that stops being written, and raced.
#include "engine/journal/journal.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/rename/outcome_text.h"
#include "engine/rename/rename_engine.h"
#include "fs/durable_file.h"
#include "journal/journal_files.h"
#include "tests/engine/support/immutable_entry.h"
#include "tests/engine/support/rename_checks.h"
#include "tests/support/temp_folder.h"

using namespace engine;
namespace std_fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Goes by the name prefix alone, so it answers whether some item was left hidden, not which run
// hid it.
bool has_temporary_names(const TempFolder& dir) {
    const Lines names = dir.names();
    return std::any_of(names.begin(), names.end(),
                       [](const std::string& n) { return n.starts_with(".__tmp_renamer__"); });
}

// Runs `work` in a child process that kills itself with SIGKILL when `at` first holds for a progress report.
void in_child_killed_at(const std::function<void(const RunOptions&)>& work, const RunOptions& base,
                        const std::function<bool(const RunProgress&)>& at) {
    // The child gets its own copy of memory, so what `work` changes in variables is lost to the
    // caller; only its changes on disk are seen. A failed ASSERT here returns from this helper,
    // not from the test that called it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Other settings in `base`, such as the journal folder, are kept, but a progress callback
        // set there would be replaced.
        RunOptions options = base;
        options.on_progress = [&](const RunProgress& p) {
            // SIGKILL cannot be caught: no destructor runs and no cleanup follows, so the disk
            // stays as it was at this very report, as after a crash.
            if (at(p)) raise(SIGKILL);
        };
        work(options);
        // Reached only when `at` never held. Leaving by _exit skips the destructors of the copied
        // fixtures, which would otherwise remove folders the parent still uses, and the normal
        // exit makes the parent's check below fail.
        _exit(0);
    }
    int status = 0;
    // Also waits until the child is gone, so the caller never looks at the folders while they are
    // still changing.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed where asked";
}

// A folder of a few hundred files with an exchange and a cycle among them, and a journal folder.
struct Batch {
    TempFolder dir;
    // Kept apart from `dir`, so that journals do not show up in its snapshots.
    TempFolder journals;
    std::vector<RenamePair> pairs;
    Lines before;

    // Needs a count of at least 5, as the exchange and the cycle name f0 to f4. Tests that stop a
    // pass at item 1000 ask for 2500.
    explicit Batch(std::size_t count = 300) {
        for (std::size_t i = 0; i < count; ++i) dir.add("f" + std::to_string(i) + ".txt");
        // f0 and f1 swap, and f2, f3 and f4 go round. Each of these targets is still another
        // item's name, so no order of direct renames would do, and the items have to pass through
        // temporary names. With 300 files, f5 to f299 add 295 plain renames, 300 pairs in all.
        pairs = {{"f0.txt", "f1.txt"},
                 {"f1.txt", "f0.txt"},
                 {"f2.txt", "f3.txt"},
                 {"f3.txt", "f4.txt"},
                 {"f4.txt", "f2.txt"}};
        for (std::size_t i = 5; i < count; ++i)
            pairs.push_back({"f" + std::to_string(i) + ".txt", "g" + std::to_string(i) + ".txt"});
        // Taken before any run. A complete restore or undo has to bring the folder back to exactly
        // this.
        before = dir.snapshot();
    }

    RunOptions options() const {
        RunOptions o;
        o.journal_dir = journals.path();
        return o;
    }
    // The result is dropped on purpose: callers judge by the folder and the journal, which is all
    // that remains when the run is killed.
    void run(const RunOptions& o) const {
        execute_two_phase_rename(dir.path(), pairs, ConflictMode::strict, AutoSuffixMode::space_paren, o);
    }
    void kill_run_at(const std::function<bool(const RunProgress&)>& at) const {
        in_child_killed_at([&](const RunOptions& o) { run(o); }, options(), at);
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. With no
    // journal it records the failure and hands back an empty path. Call it before a second journal
    // is written to the same folder.
    std_fs::path only_journal() const {
        const std::vector<JournalRecord> listed = list_journals(journals.path());
        EXPECT_EQ(listed.size(), 1u);
        return listed.empty() ? std_fs::path() : listed.back().file;
    }
};

// At 0 the items are all under temporary names; at 1000 the first 1000 have their new names and
// the others are still hidden. The number has to be one the engine reports exactly, or the
// condition never holds. `done` is captured by value because the returned lambda outlives this
// call.
auto in_final_pass_at(std::size_t done) {
    return [done](const RunProgress& p) { return p.phase == RunPhase::moving_to_final && p.done == done; };
}

// Takes back every run the journal folder offers, as the program does at start.
void restore_pending(const std_fs::path& journals) {
    // The list is made once, before the first take-back, so journals written inside the loop are
    // not visited. A run whose undo was cut short goes to undo_run, the others to
    // restore_unfinished.
    for (const PendingRun& pending : pending_runs(journals)) {
        const TakeBack back = pending.undo ? undo_run(pending.run.file) : restore_unfinished(pending.run.file);
        // Checks with EXPECT, so one refused run does not keep the rest from being taken back.
        EXPECT_EQ(back.refusal, TakeBack::Refusal::none) << refusal_text(back);
        EXPECT_EQ(failure_lines(back), Lines{});
    }
}

}  // namespace

// Two crashes in a row: the run dies with 1000 of its 2500 items under new names, then its restore
// dies at one of four points. The next start has to reach the state before the run from whatever
// mixture that leaves.
TEST(TakeBack, ARestoreKilledAnywhereIsFinishedAtTheNextStart) {
    struct Point {
        const char* name;
        std::function<bool(const RunProgress&)> at;
    };
    // The first and third conditions name only a phase, so they hold at that phase's first report,
    // whatever its count. The other two wait for item 1000 of their phase.
    const Point points[] = {
        {"before it moves anything", [](const RunProgress& p) { return p.phase == RunPhase::moving_to_temporary; }},
        {"in its temporary pass",
         [](const RunProgress& p) { return p.phase == RunPhase::moving_to_temporary && p.done == 1000; }},
        {"between its passes", [](const RunProgress& p) { return p.phase == RunPhase::moving_to_final; }},
        {"in its final pass", in_final_pass_at(1000)},
    };
    for (const auto& point : points) {
        SCOPED_TRACE(point.name);
        // A new batch for each point, since a point leaves two journals and a changed folder
        // behind.
        Batch batch(2500);
        batch.kill_run_at(in_final_pass_at(1000));
        const std_fs::path run = batch.only_journal();
        // The options are empty, so the restore is told no journal folder; its journal still lands
        // next to the run's, as the count of two below shows.
        in_child_killed_at([&](const RunOptions& o) { restore_unfinished(run, o); }, {}, point.at);

        // Two journals now, the run's and its interrupted restore's, offered as one run.
        ASSERT_EQ(list_journals(batch.journals.path()).size(), 2u);
        const std::vector<PendingRun> pending = pending_runs(batch.journals.path());
        ASSERT_EQ(pending.size(), 1u);
        // The offer names the original run, not the journal of the restore. `undo` is false
        // because that run never finished, which sends restore_pending to restore_unfinished
        // again.
        EXPECT_EQ(pending[0].run.file, run);
        EXPECT_FALSE(pending[0].undo);
        restore_pending(batch.journals.path());
        EXPECT_EQ(batch.dir.snapshot(), batch.before);
        EXPECT_FALSE(has_temporary_names(batch.dir));
        EXPECT_TRUE(pending_runs(batch.journals.path()).empty());
    }
}

TEST(TakeBack, AnInterruptedUndoIsOfferedAndFinishedAsAnUndo) {
    Batch batch(2500);
    // This run goes to its end in the test's own process, so the crash that follows hits an undo,
    // not a restore.
    batch.run(batch.options());
    const std_fs::path run = batch.only_journal();
    in_child_killed_at([&](const RunOptions& o) { undo_run(run, o); }, {}, in_final_pass_at(1000));
    const std::vector<PendingRun> pending = pending_runs(batch.journals.path());
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].run.file, run);
    // The flag matters for the choice of call: finishing this has to go through undo_run again,
    // for the run itself was complete.
    EXPECT_TRUE(pending[0].undo);
    restore_pending(batch.journals.path());
    EXPECT_EQ(batch.dir.snapshot(), batch.before);
    EXPECT_TRUE(describe_journal(run).undone);
}

TEST(TakeBack, ACancelledRestoreChangesNothingAndCanBeRunAgain) {
    Batch batch(2500);
    batch.kill_run_at(in_final_pass_at(1000));
    const std_fs::path run = batch.only_journal();
    const Lines after_crash = batch.dir.snapshot();
    bool requested = false;
    RunOptions options;
    options.on_progress = [&](const RunProgress& p) {
        // Once set, the request stays set. Without the `requested ||` the next report, with `done`
        // past 1000, would clear it, and the engine might ask too late to see it.
        requested = requested || (p.phase == RunPhase::moving_to_temporary && p.done == 1000);
    };
    options.cancel_requested = [&] { return requested; };
    const TakeBack cancelled = restore_unfinished(run, options);
    EXPECT_TRUE(cancelled.result.cancelled);
    // Cancelling leads back to the state after the crash, with 1000 items renamed and 1500 hidden,
    // not to the state before the run. The journal has to stay unfinished so that the restore is
    // offered again.
    EXPECT_EQ(batch.dir.snapshot(), after_crash);
    EXPECT_TRUE(describe_journal(run).unfinished());
    restore_pending(batch.journals.path());
    EXPECT_EQ(batch.dir.snapshot(), batch.before);
}

TEST(TakeBack, AMissingFolderKeepsTheJournalForLater) {
    Batch batch;
    batch.kill_run_at(in_final_pass_at(0));
    const std_fs::path run = batch.only_journal();
    const TempFolder elsewhere;
    const std_fs::path moved = elsewhere / "moved";
    // A rename, not a copy: the folder keeps its identity and its hidden items, and only its path
    // stops existing. It works only while both temporary folders are on one file system.
    std_fs::rename(batch.dir.path(), moved);

    const TakeBack missing = restore_unfinished(run);
    EXPECT_EQ(missing.refusal, TakeBack::Refusal::folder_missing);
    EXPECT_EQ(refusal_text(missing),
              "文件夹不存在或无法访问，恢复日志已保留，可稍后再试：\n" + batch.dir.path().string());
    EXPECT_EQ(survey_run(run).folder, FolderState::missing);
    // The refusal must not mark the run as ended, or nothing would offer it once the folder is
    // back.
    EXPECT_TRUE(describe_journal(run).unfinished());

    std_fs::rename(moved, batch.dir.path());
    restore_pending(batch.journals.path());
    EXPECT_EQ(batch.dir.snapshot(), batch.before);
}

TEST(TakeBack, AnotherFolderAtTheSamePathIsNeverTouched) {
    Batch batch;
    batch.kill_run_at(in_final_pass_at(0));
    const std_fs::path run = batch.only_journal();
    const TempFolder elsewhere;
    const std_fs::path moved = elsewhere / "moved";
    std_fs::rename(batch.dir.path(), moved);
    // A different folder now at the path, holding some of the names the run gave and had.
    std_fs::create_directory(batch.dir.path());
    // f0.txt and f1.txt are both old and new names of the exchange, g10.txt and g200.txt are new
    // names only. A restore that went by path and names alone would find items to move here.
    for (const char* name : {"f0.txt", "f1.txt", "g10.txt", "g200.txt"}) batch.dir.add(name);
    const Lines unrelated = batch.dir.snapshot();

    EXPECT_EQ(survey_run(run).folder, FolderState::other);
    EXPECT_EQ(restore_unfinished(run).refusal, TakeBack::Refusal::other_folder);
    EXPECT_EQ(batch.dir.snapshot(), unrelated);
    // Nor does the unrelated folder count as held by the run.
    EXPECT_FALSE(pending_run_on(batch.journals.path(), batch.dir.path()));

    // Has to go first: a folder cannot be renamed onto one that still has files in it.
    std_fs::remove_all(batch.dir.path());
    std_fs::rename(moved, batch.dir.path());
    // Same path as in the check above, opposite answer: what counts is which folder stands there.
    EXPECT_TRUE(pending_run_on(batch.journals.path(), batch.dir.path()));
    restore_pending(batch.journals.path());
    EXPECT_EQ(batch.dir.snapshot(), batch.before);
}

TEST(TakeBack, AFolderGivenAsARelativePathIsJournaledAbsolute) {
    Batch batch;
    const std_fs::path was = std_fs::current_path();
    // The working folder belongs to the whole process, and the forked child inherits it, so the
    // relative name resolves there too.
    std_fs::current_path(batch.dir.path().parent_path());
    const std_fs::path relative = batch.dir.path().filename();
    in_child_killed_at(
        [&](const RunOptions& o) {
            execute_two_phase_rename(relative, batch.pairs, ConflictMode::strict, AutoSuffixMode::space_paren, o);
        },
        batch.options(), in_final_pass_at(0));
    // Set back before the journal is read. From here a relative path in it would lead nowhere, so
    // the restore below works only if the absolute one was written.
    std_fs::current_path(was);
    EXPECT_EQ(describe_journal(batch.only_journal()).folder, batch.dir.path().string());
    restore_pending(batch.journals.path());
    EXPECT_EQ(batch.dir.snapshot(), batch.before);
}

TEST(TakeBack, NamesThatExistedAreGivenBackByteForByte) {
    // Names no new name may have: a colon (GNOME's screenshots), blanks around it, a trailing dot.
    const Lines names = {"Screenshot from 2017-05-04 14:42:58.png", "  indented.png", "trailing. ", "a|b?.png"};
    // Both ways back are tried, as an undo and a restore start from different states: the items
    // are under new0 to new3 in the first, under temporary names in the second.
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "undo of a finished run" : "restore of a killed run");
        TempFolder dir;
        TempFolder journals;
        std::vector<RenamePair> pairs;
        for (std::size_t i = 0; i < names.size(); ++i) {
            dir.add(names[i]);
            pairs.push_back({names[i], "new" + std::to_string(i)});
        }
        const Lines before = dir.snapshot();
        RunOptions options;
        options.journal_dir = journals.path();
        if (finished) {
            // All four must go through, or the undo below would have fewer than four items to give
            // back.
            ASSERT_EQ(
                execute_two_phase_rename(dir.path(), pairs, ConflictMode::strict, AutoSuffixMode::space_paren, options)
                    .ok,
                4);
            const TakeBack back = undo_run(list_journals(journals.path()).at(0).file);
            EXPECT_EQ(failure_lines(back), Lines{});
            EXPECT_EQ(back.result.ok, 4);
        } else {
            in_child_killed_at(
                [&](const RunOptions& o) {
                    execute_two_phase_rename(dir.path(), pairs, ConflictMode::strict, AutoSuffixMode::space_paren, o);
                },
                options, in_final_pass_at(0));
            restore_pending(journals.path());
        }
        EXPECT_EQ(dir.snapshot(), before);
    }
}

TEST(TakeBack, AnItemHiddenWhoseNameWasTakenComesOutUnderANumberedForm) {
    Batch batch;
    batch.kill_run_at(in_final_pass_at(0));
    // Meanwhile another program made f7.txt, whose item is under its temporary name.
    batch.dir.write("f7.txt", "someone else's");
    const std_fs::path run = batch.only_journal();
    const TakeBack back = restore_unfinished(run);
    // The pairs of a take-back run the other way: `old_name` is where the item is now, here its
    // temporary name, and `new_name` is the name it should get back.
    const auto f7 =
        std::find_if(back.pairs.begin(), back.pairs.end(), [](const RenamePair& p) { return p.new_name == "f7.txt"; });
    ASSERT_NE(f7, back.pairs.end());
    EXPECT_TRUE(f7->old_name.starts_with(".__tmp_renamer__"));
    // The item counts as failed although it came out of hiding, since it did not get its own name;
    // the line tells the user where it went.
    EXPECT_EQ(failure_lines(back), Lines{f7->old_name + " -> f7.txt：目标已存在（已改名为 f7 (1).txt）"});
    EXPECT_FALSE(has_temporary_names(batch.dir));
    // The files of the batch hold their first name as content, so this proves that the numbered
    // file is the original f7 and that the other program's file was not overwritten.
    EXPECT_EQ(batch.dir.read("f7 (1).txt"), "f7.txt");
    EXPECT_EQ(batch.dir.read("f7.txt"), "someone else's");
    EXPECT_TRUE(describe_journal(run).undone);
}

TEST(TakeBack, AFolderThatTurnsReadOnlyKeepsTheRunRestorable) {
    Batch batch;
    // Declared after `batch` and so destroyed before it: a test that returns early, as the skip
    // does, gives up its lock before the folder is removed.
    std::unique_ptr<ImmutableEntry> locked;
    RunOptions options = batch.options();
    options.on_progress = [&](const RunProgress& p) {
        // By this report the items have moved to temporary names, and the final pass then meets a
        // folder whose entries cannot change. The journal is in another folder and can still be
        // written.
        if (p.phase == RunPhase::moving_to_final && p.done == 0)
            locked = std::make_unique<ImmutableEntry>(batch.dir.path());
    };
    const Worded result =
        worded_rename(batch.dir.path(), batch.pairs, ConflictMode::strict, AutoSuffixMode::space_paren, options);
    // Making an entry immutable can be impossible for this user or file system. The test then
    // proves nothing, so it is skipped, not failed.
    if (!locked->applied()) GTEST_SKIP() << locked->why_not();
    EXPECT_EQ(result.ok, 0);
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(result.errors[0].find("（仍在临时名称 .__tmp_renamer__"), std::string::npos) << result.errors[0];
    // Items are hidden, so the run has not ended: it is offered, and undo is refused.
    const std_fs::path run = batch.only_journal();
    EXPECT_TRUE(describe_journal(run).unfinished());
    EXPECT_EQ(undo_run(run).refusal, TakeBack::Refusal::not_finished);
    // Has to come before the restore, which would otherwise meet the same read-only folder.
    locked.reset();
    restore_pending(batch.journals.path());
    EXPECT_EQ(batch.dir.snapshot(), batch.before);
}

TEST(TakeBack, AJournalThatStopsBeingWrittenStopsTheRunBeforeItsNextPhase) {
    Batch batch;
    std::unique_ptr<ImmutableEntry> locked;
    RunOptions options = batch.options();
    options.on_progress = [&](const RunProgress& p) {
        // The journal is already in place when the first pass reports 0, so it can be found and
        // locked here; writes after this point fail.
        if (p.phase == RunPhase::moving_to_temporary && p.done == 0)
            locked = std::make_unique<ImmutableEntry>(list_journals(batch.journals.path()).at(0).file);
    };
    const Worded result =
        worded_rename(batch.dir.path(), batch.pairs, ConflictMode::strict, AutoSuffixMode::space_paren, options);
    if (!locked->applied()) GTEST_SKIP() << locked->why_not();
    EXPECT_TRUE(result.journal_error);
    EXPECT_EQ(result.ok, 0);
    // All 300 pairs are reported as failed, though the folder itself was writable: without a
    // journal the run may not go on.
    EXPECT_EQ(result.fail, static_cast<int>(batch.pairs.size()));
    // rfind with position 0 tests for a prefix. What follows the last colon is the system's own
    // reason, which can differ between machines.
    EXPECT_EQ(result.errors.at(0).rfind("f0.txt -> f1.txt：无法写入恢复日志：", 0), 0u) << result.errors[0];
    EXPECT_EQ(batch.dir.snapshot(), batch.before);
    locked.reset();
    // The journal never said the run ended; what is where now shows nothing to do.
    const Survey survey = survey_run(batch.only_journal());
    EXPECT_EQ(survey.under_old, batch.pairs.size());
    // Nothing has to move, yet the restore still closes the run, so the next start offers nothing.
    restore_pending(batch.journals.path());
    EXPECT_TRUE(pending_runs(batch.journals.path()).empty());
}

TEST(TakeBack, TheStartUpSurveyCountsWhatIsWhere) {
    Batch batch(2500);
    batch.kill_run_at(in_final_pass_at(1000));
    const Survey survey = survey_run(batch.only_journal());
    EXPECT_EQ(survey.folder, FolderState::same);
    EXPECT_EQ(survey.under_new, 1000u);
    // 2500 pairs less the 1000 already renamed leaves 1500 hidden. Together with the line above
    // that covers the batch, which is why the remaining counts must add up to 0.
    EXPECT_EQ(survey.under_temporary, batch.pairs.size() - 1000);
    EXPECT_EQ(survey.under_old + survey.elsewhere + survey.not_found, 0u);
}

TEST(TakeBack, AFolderHeldByAnInterruptedRunIsKnownByItsIdentityFromInsideAndAbove) {
    Batch batch;
    batch.dir.add("sub/");
    batch.kill_run_at(in_final_pass_at(0));
    const std_fs::path journals = batch.journals.path();
    EXPECT_TRUE(pending_run_on(journals, batch.dir.path()));
    // The same folder spelled with a trailing slash must not be taken for another one.
    EXPECT_TRUE(pending_run_on(journals, batch.dir.path().string() + "/"));
    EXPECT_TRUE(pending_run_on(journals, batch.dir / "sub"));
    // Numbering the folders of the parent could rename the held folder itself.
    EXPECT_TRUE(pending_run_on(journals, batch.dir.path().parent_path()));
    const TempFolder unrelated;
    EXPECT_FALSE(pending_run_on(journals, unrelated.path()));
}

TEST(TakeBack, AJournalIsLockedBeforeItsNameIsVisible) {
    const TempFolder dir;
    bool checked = false;
    std::error_code ec;
    const std::optional<fs::DurableLog> log = fs::DurableLog::create(
        dir.path(), "run.journal",
        [&](const fs::DurableLog::Sink& sink) {
            // Checked from inside the writer callback, the only moment when the journal exists
            // under its partial name. Were the final name visible before the lock, another process
            // could take a journal still being written for an abandoned one.
            EXPECT_FALSE(std_fs::exists(dir / "run.journal"));
            EXPECT_TRUE(fs::is_locked(dir / fs::partial_name_of("run.journal")));
            checked = true;
            return sink("QRVJRNL2");
        },
        ec);
    ASSERT_TRUE(log) << ec.message();
    // Without this, a create that never called the writer would skip the checks inside it
    // unnoticed.
    EXPECT_TRUE(checked);
    // The lock is still held under the final name, because `log` is alive until the end of the
    // test.
    EXPECT_TRUE(fs::is_locked(dir / "run.journal"));
    EXPECT_FALSE(std_fs::exists(dir / fs::partial_name_of("run.journal")));
}

TEST(TakeBack, TwoRestoresAtOnceAreRefused) {
    Batch batch;
    batch.kill_run_at(in_final_pass_at(0));
    const std_fs::path run = batch.only_journal();
    const Lines after_crash = batch.dir.snapshot();
    {
        // Plays the other restore from within this process. The braces end its life, and with it
        // the lock, before restore_pending needs the journal.
        const std::optional<fs::FileLock> other_restore = fs::FileLock::acquire(run);
        ASSERT_TRUE(other_restore);
        EXPECT_EQ(restore_unfinished(run).refusal, TakeBack::Refusal::in_use);
        EXPECT_EQ(batch.dir.snapshot(), after_crash);
    }
    restore_pending(batch.journals.path());
    EXPECT_EQ(batch.dir.snapshot(), batch.before);
}

TEST(TakeBack, APartialJournalLeftByACrashIsRemovedAtStart) {
    const TempFolder journals;
    journals.write(fs::partial_name_of("1-abandoned.journal"), "QRVJRNL2 half a plan");
    journals.write(fs::partial_name_of("2-being-written.journal"), "QRVJRNL2");
    // The lock is the only thing that tells the two partial files apart for the cleanup: the one
    // nobody holds is removed, the one held until the end of this test stays.
    const std::optional<fs::FileLock> writer =
        fs::FileLock::acquire(journals / fs::partial_name_of("2-being-written.journal"));
    ASSERT_TRUE(writer);
    remove_journal_leftovers(journals.path());
    EXPECT_EQ(journals.names(), Lines{fs::partial_name_of("2-being-written.journal")});
}

TEST(TakeBack, JournalsAreBoundedBySizeAsWellAsCountButAnUnfinishedOneStays) {
    Batch batch;
    batch.kill_run_at(in_final_pass_at(0));
    const std_fs::path unfinished = batch.only_journal();
    TempFolder dir({"a"});
    // Renames a to b and back, six times in turn, with the journals going to the batch's folder:
    // seven there in all, the unfinished one being the oldest.
    for (int i = 0; i < 6; ++i) {
        const std::string from = i % 2 == 0 ? "a" : "b";
        ASSERT_EQ(execute_two_phase_rename(dir.path(), {{from, i % 2 == 0 ? "b" : "a"}}, ConflictMode::strict,
                                           AutoSuffixMode::space_paren, batch.options())
                      .ok,
                  1);
    }
    const std::uint64_t one = std_fs::file_size(list_journals(batch.journals.path()).at(0).file);
    // The count limit of 50 is far from reached with seven journals, so only the size limit works
    // here. It has room for two of the small ones.
    drop_old_journals(batch.journals.path(), {50, 2 * one});
    const std::vector<JournalRecord> left = list_journals(batch.journals.path());
    // Two small journals and the unfinished one. The list runs from newest to oldest, so the
    // unfinished run, made first, is at the back.
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left.back().file, unfinished);
}

TEST(TakeBack, AnExtensionTooLongForATemporaryNameIsShortenedInItOnly) {
    // The extension is 221 bytes with its dot, so the whole name has 222 and fits the usual limit
    // of 255. The 16 bytes of the temporary prefix plus the full extension would make 237, leaving
    // only 18 for the rest of a temporary name.
    const std::string extension = "." + std::string(220, 'x');
    TempFolder dir({"a" + extension});
    const Worded result = worded_rename(dir.path(), {{"a" + extension, "b" + extension}});
    EXPECT_EQ(result.errors, Lines{});
    EXPECT_EQ(dir.names(), Lines{"b" + extension});
}
