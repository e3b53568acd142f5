/*
 * Runs the dealt numbering on temporary folders and compares what is on disk afterwards with an
 * exact, sorted list. Each listed file shows as name and content, and the starting files hold
 * their own first name, so the text after the colon tells which item ended up under which number.
 * The tests go through random_rename, which checks the engine's result and boils it down to
 * counts, while the options for progress, journal and cancelling pass through it unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/journal/journal.h"
#include "engine/rename/dealt_numbering.h"
#include "tests/engine/support/rename_checks.h"
#include "tests/support/temp_folder.h"

using engine::TargetKind;

namespace {

// What a page reads of a random renaming: counts only, and how many items it had to leave hidden.
struct Counts {
    int ok = 0;
    int fail = 0;
    int left_under_temporary = 0;
    bool cancelled = false;
};

// Hands the result to expect_invariants with the number of names given, so a test that calls this
// helper also checks the result as a whole, not just the counts it compares itself.
Counts random_rename(const std::filesystem::path& folder, const std::vector<std::string>& ordered, TargetKind target,
                     const engine::RunOptions& options = {}) {
    const engine::RenameResult result = engine::execute_dealt_numbering(folder, ordered, target, options);
    expect_invariants(result, ordered.size());
    Counts counts{result.ok, result.fail, 0, result.cancelled};
    // Kept apart from the failures: an item can fail and still be back under a name of its own,
    // and only one that rests under a temporary name counts here.
    for (const auto& r : result.items) counts.left_under_temporary += r.rest == engine::Rest::temporary_name ? 1 : 0;
    return counts;
}

}  // namespace

// The page shuffles; these tests hand over a fixed order so each outcome is one comparison.
TEST(DealtNumbering, NumbersInTheGivenOrderKeepingExtensions) {
    TempFolder dir({"a.jpg", "b.png", "c", "sub/"});
    const Counts counts = random_rename(dir.path(), {"b.png", "c", "a.jpg"}, TargetKind::file);
    EXPECT_EQ(counts.ok, 3);
    EXPECT_EQ(counts.fail, 0);
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"0001.png:b.png", "0002:c", "0003.jpg:a.jpg", "sub/"}));
}

// The second run gets the numbered files in reverse, so 0003.txt has to become 0001.txt while
// another item of the same run still holds that name. Names held by the run's own items must not
// count as taken, or suffixes would appear. The file that began as a.txt goes to 0001.txt, is then
// dealt third and ends as 0003.txt.
TEST(DealtNumbering, SecondRunNeedsNoSuffixes) {
    TempFolder dir({"a.txt", "b.txt", "c.txt"});
    random_rename(dir.path(), {"a.txt", "b.txt", "c.txt"}, TargetKind::file);
    const Counts counts = random_rename(dir.path(), {"0003.txt", "0002.txt", "0001.txt"}, TargetKind::file);
    EXPECT_EQ(counts.ok, 3);
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"0001.txt:c.txt", "0002.txt:b.txt", "0003.txt:a.txt"}));
}

// A clash is judged on the full name. The folder x may become 0001 beside 0001.jpg, but y meets
// the file 0002 and becomes 0002(1), and z still gets 0003. Then photo.jpg meets 0001.jpg and
// becomes 0001(1).jpg; the folder 0001 does not matter to it.
TEST(DealtNumbering, TakenNumberGetsACounterWithoutSpace) {
    TempFolder dir({"x/", "y/", "z/", "0002", "0001.jpg", "photo.jpg"});
    const Counts folders = random_rename(dir.path(), {"x", "y", "z"}, TargetKind::dir);
    EXPECT_EQ(folders.ok, 3);
    const Counts files = random_rename(dir.path(), {"photo.jpg"}, TargetKind::file);
    EXPECT_EQ(files.ok, 1);
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"0001(1).jpg:photo.jpg", "0001.jpg:0001.jpg", "0001/",
                                                        "0002(1)/", "0002:0002", "0003/"}));
}

// No vanished.txt exists, so its move fails. The number it would have had goes to the next item:
// b.txt becomes 0002.txt, not 0003.txt, and the sequence has no gap.
TEST(DealtNumbering, ItemThatCannotMoveIsCountedAndUsesNoNumber) {
    TempFolder dir({"a.txt", "b.txt"});
    const Counts counts = random_rename(dir.path(), {"a.txt", "vanished.txt", "b.txt"}, TargetKind::file);
    EXPECT_EQ(counts.ok, 2);
    EXPECT_EQ(counts.fail, 1);
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"0001.txt:a.txt", "0002.txt:b.txt"}));
}

// An existence check that follows links would call 0001.txt free, because the link leads nowhere.
// The name is taken all the same, so a.txt has to move on to 0001(1).txt and the link stays.
TEST(DealtNumbering, LinkToAMissingTargetHoldsItsName) {
    TempFolder dir({"a.txt"});
    std::filesystem::create_symlink("missing", dir / "0001.txt");
    const Counts counts = random_rename(dir.path(), {"a.txt"}, TargetKind::file);
    EXPECT_EQ(counts.ok, 1);
    EXPECT_EQ(counts.fail, 0);
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"0001(1).txt:a.txt", "0001.txt@"}));
}

// Another program takes a number name after the numbers were dealt: the item goes back to a name of its
// own, never stays hidden under its temporary name, and the failure is counted.
TEST(DealtNumbering, ANumberTakenMeanwhileSendsTheItemBackHome) {
    struct Case {
        const char* name;
        std::vector<std::string> intruders;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"its own name is free", {"0001.txt"}, {"0001.txt:intruder", "0002.txt:b.txt", "a.txt:a.txt"}},
        {"its own name is taken too",
         {"0001.txt", "a.txt"},
         {"0001.txt:intruder", "0002.txt:b.txt", "a (1).txt:a.txt", "a.txt:intruder"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir({"a.txt", "b.txt"});
        engine::RunOptions options;
        // The callback runs inside the renaming, so it can write files between two of its steps.
        // It acts only while no final move is done yet, when 0001.txt is already meant for a.txt.
        // That number is not dealt again: b.txt keeps 0002.txt in both cases.
        options.on_progress = [&](const engine::RunProgress& p) {
            if (p.phase != engine::RunPhase::moving_to_final || p.done != 0) return;
            for (const auto& name : c.intruders) dir.write(name, "intruder");
        };
        const Counts counts = random_rename(dir.path(), {"a.txt", "b.txt"}, TargetKind::file, options);
        EXPECT_EQ(counts.ok, 1);
        EXPECT_EQ(counts.fail, 1);
        EXPECT_EQ(counts.left_under_temporary, 0);
        EXPECT_EQ(dir.snapshot(), c.after);
    }
}

TEST(DealtNumbering, IsJournaledSoThatItCanBeUndoneOrRestored) {
    TempFolder dir({"a.jpg", "b.jpg", "c.png", "0002.jpg"});
    // The journals get a folder of their own, so that they do not turn up in the snapshots of the
    // renamed folder.
    TempFolder journals;
    engine::RunOptions options;
    options.journal_dir = journals.path();
    const Counts counts = random_rename(dir.path(), {"c.png", "a.jpg", "b.jpg"}, TargetKind::file, options);
    ASSERT_EQ(counts.ok, 3);
    EXPECT_EQ(dir.snapshot(),
              (std::vector<std::string>{"0001.png:c.png", "0002(1).jpg:a.jpg", "0002.jpg:0002.jpg", "0003.jpg:b.jpg"}));
    const std::vector<engine::JournalRecord> journal = engine::list_journals(journals.path());
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_TRUE(journal[0].finished);
    // The undo gets nothing but the journal file. It must bring back the three first names, the
    // suffixed 0002(1).jpg included, and leave alone the 0002.jpg that was there from the start.
    const engine::TakeBack undone = engine::undo_run(journal[0].file);
    EXPECT_EQ(undone.result.ok, 3);
    EXPECT_EQ(dir.snapshot(),
              (std::vector<std::string>{"0002.jpg:0002.jpg", "a.jpg:a.jpg", "b.jpg:b.jpg", "c.png:c.png"}));
}

TEST(DealtNumbering, ACancelBeforeTheNumbersPutsEveryItemBack) {
    TempFolder dir({"a.txt", "b.txt", "c.txt"});
    engine::RunOptions options;
    int polls = 0;
    // The first two polls answer no and the third one yes, so the request does not come at the
    // very start. The items must nevertheless end under their first names, with none counted as
    // renamed.
    options.cancel_requested = [&] { return ++polls > 2; };
    const Counts counts = random_rename(dir.path(), {"a.txt", "b.txt", "c.txt"}, TargetKind::file, options);
    EXPECT_TRUE(counts.cancelled);
    EXPECT_EQ(counts.ok, 0);
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"a.txt:a.txt", "b.txt:b.txt", "c.txt:c.txt"}));
}
