// The look before an undo, on real folders: it counts what the undo will take back and what it will
// leave, item by item as the undo finds them, and names the refusal the undo would meet.
#include "engine/journal/undo_survey.h"

#if !defined(_WIN32)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/journal/journal.h"
#include "engine/rename/outcome_text.h"
#include "engine/rename/rename_engine.h"
#include "fs/durable_file.h"
#include "tests/support/temp_folder.h"

using namespace engine;
namespace std_fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// One folder that can go through several runs. run() returns the journal of the run it just made,
// so a test can hold on to an older and a later one and ask about either.
struct Folder {
    TempFolder dir;
    TempFolder journals;

    std_fs::path run(const std::vector<RenamePair>& pairs) const {
        RunOptions options;
        options.journal_dir = journals.path();
        const RenameResult result =
            execute_two_phase_rename(dir.path(), pairs, ConflictMode::strict, AutoSuffixMode::space_paren, options);
        EXPECT_FALSE(result.journal_file.empty());
        return result.journal_file;
    }
};

// Both ends are included: renames("f", "g", 0, 9) gives ten pairs, f0 to f9.
std::vector<RenamePair> renames(const std::string& from, const std::string& to, int first, int last) {
    std::vector<RenamePair> pairs;
    for (int i = first; i <= last; ++i) pairs.push_back({from + std::to_string(i), to + std::to_string(i)});
    return pairs;
}

}  // namespace

TEST(UndoSurvey, AnOlderRunCountsWhatStillStandsAndWhatChangedSinceAndTheUndoAgrees) {
    Folder folder;
    for (int i = 0; i < 10; ++i) folder.dir.add("f" + std::to_string(i));
    // Of the ten items, g0 to g2 go on to h names in the later run (3 changed since), g3 is
    // deleted (1 not found) and g4 is renamed to f4 by hand (1 already back). That leaves g5 to
    // g9, the 5 still standing.
    const std_fs::path older = folder.run(renames("f", "g", 0, 9));
    const std_fs::path later = folder.run(renames("g", "h", 0, 2));
    std_fs::remove(folder.dir / "g3");
    std_fs::rename(folder.dir / "g4", folder.dir / "f4");

    const UndoSurvey survey = survey_undo(older);
    EXPECT_EQ(survey.refusal, TakeBack::Refusal::none);
    EXPECT_EQ(survey.standing, 5u);
    EXPECT_EQ(survey.changed_since, 3u);
    EXPECT_EQ(survey.not_found, 1u);
    EXPECT_EQ(survey.already_back, 1u);
    const UndoSurvey of_later = survey_undo(later);
    EXPECT_EQ(of_later.standing, 3u);
    EXPECT_EQ(of_later.changed_since + of_later.not_found + of_later.already_back, 0u);
    // Looking changed nothing.
    EXPECT_EQ(folder.dir.names(), (Lines{"f4", "g5", "g6", "g7", "g8", "g9", "h0", "h1", "h2"}));

    const TakeBack back = undo_run(older);
    EXPECT_EQ(back.refusal, TakeBack::Refusal::none);
    EXPECT_EQ(static_cast<std::size_t>(back.result.ok), survey.standing);
    // 3 changed and 1 missing make 4 failures beside 5 successes. The tenth item, f4, was back
    // already and counts as neither.
    EXPECT_EQ(static_cast<std::size_t>(back.result.fail), survey.changed_since + survey.not_found);
    EXPECT_EQ(folder.dir.names(), (Lines{"f4", "f5", "f6", "f7", "f8", "f9", "h0", "h1", "h2"}));
    // The undo closes the run even though four items could not be taken back, so a second undo is
    // refused.
    EXPECT_EQ(survey_undo(older).refusal, TakeBack::Refusal::already_undone);
    // The later run still stands where it left its items, and can be taken back in turn.
    EXPECT_EQ(survey_undo(later).standing, 3u);
}

TEST(UndoSurvey, ItNamesTheRefusalTheUndoWouldMeet) {
    struct Case {
        const char* name;
        // Brings the finished run's journal and folder into the state the case is about.
        std::function<void(Folder&, const std_fs::path& journal)> make;
        TakeBack::Refusal refusal;
    };
    // Lives outside the cases so that the lock taken by the last one is still held after its
    // `make` returns, while both calls below are tried.
    std::optional<fs::FileLock> held;
    const Case cases[] = {
        {"undone already", [](Folder&, const std_fs::path& j) { undo_run(j); }, TakeBack::Refusal::already_undone},
        {"damaged",
         [](Folder&, const std_fs::path& j) { std::ofstream(j, std::ios::binary | std::ios::trunc) << "QRVJRNL2 x"; },
         TakeBack::Refusal::damaged},
        {"its folder moved away",
         [](Folder& f, const std_fs::path&) { std_fs::rename(f.dir.path(), f.dir.path().string() + "-moved"); },
         TakeBack::Refusal::folder_missing},
        {"another folder at its path",
         [](Folder& f, const std_fs::path&) {
             // The new folder has the same path but is not the folder the run worked on, and that
             // alone has to bring the refusal.
             std_fs::rename(f.dir.path(), f.dir.path().string() + "-moved");
             std_fs::create_directory(f.dir.path());
         },
         TakeBack::Refusal::other_folder},
        {"held by a run going on", [&](Folder&, const std_fs::path& j) { held = fs::FileLock::acquire(j); },
         TakeBack::Refusal::in_use},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        folder.dir.add("a");
        const std_fs::path journal = folder.run({{"a", "b"}});
        c.make(folder, journal);
        // Asked before the undo and in the same state: the survey is worth showing to a user only
        // if the undo then answers the same.
        EXPECT_EQ(survey_undo(journal).refusal, c.refusal);
        EXPECT_EQ(undo_run(journal).refusal, c.refusal);
        // Frees the journal before the next case and before the fixture is removed.
        held.reset();
        // The folder moved away is put back, so the fixture removes everything it made.
        const std_fs::path moved = folder.dir.path().string() + "-moved";
        // True only for the two cases that moved the folder. remove_all clears the folder put in
        // its place, if there is one, because the rename back could fail on it.
        if (std_fs::exists(moved)) {
            std_fs::remove_all(folder.dir.path());
            std_fs::rename(moved, folder.dir.path());
        }
    }
}

#if !defined(_WIN32)
TEST(UndoSurvey, AnInterruptedRunIsNotFinishedAndIsLeftForARestore) {
    Folder folder;
    for (int i = 0; i < 2500; ++i) folder.dir.add("f" + std::to_string(i));
    // Real process death is needed here: an exception or a cancel would let the engine tidy up,
    // and the journal would not be left open.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RunOptions options;
        options.journal_dir = folder.journals.path();
        options.on_progress = [](const RunProgress& p) {
            // Leaves 1000 items under g names and 1500 under temporary ones.
            if (p.phase == RunPhase::moving_to_final && p.done == 1000) raise(SIGKILL);
        };
        execute_two_phase_rename(folder.dir.path(), renames("f", "g", 0, 2499), ConflictMode::strict,
                                 AutoSuffixMode::space_paren, options);
        // Skips the destructors of the child's copy of `folder`, which would remove the folders
        // the parent is about to look at.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::vector<JournalRecord> listed = list_journals(folder.journals.path());
    ASSERT_EQ(listed.size(), 1u);
    // An undo works from a finished run. This one still has hidden items, which only a restore
    // knows how to bring out.
    EXPECT_EQ(survey_undo(listed[0].file).refusal, TakeBack::Refusal::not_finished);
    EXPECT_TRUE(listed[0].unfinished());
}
#endif
