// The items of a run read back from its journal, on real folders: every item with the outcome and the
// words the run itself gave it, whatever the run met (refusals before anything moved, a cancel, a crash,
// numbers dealt at random, names given back by an undo).
#include "engine/journal/journal_items.h"

#if !defined(_WIN32)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/journal/journal.h"
#include "engine/rename/dealt_numbering.h"
#include "engine/rename/outcome_text.h"
#include "engine/rename/rename_engine.h"
#include "tests/engine/support/immutable_entry.h"
#include "tests/support/temp_folder.h"

using namespace engine;
namespace std_fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// The last return is reached only by a value outside the four enumerators. With no default in the
// switch, a compiler that checks enums can report an outcome added later.
const char* outcome_name(ItemOutcome outcome) {
    switch (outcome) {
        case ItemOutcome::renamed: return "renamed";
        case ItemOutcome::failed: return "failed";
        case ItemOutcome::not_moved: return "not moved";
        case ItemOutcome::unsettled: return "unsettled";
    }
    return "?";
}

// One line per item, "old -> final: outcome[: reason]", sorted: the items of a run whatever their order.
Lines item_lines(const std::vector<RenamePair>& pairs, const RenameResult& result,
                 const std::vector<ItemOutcome>& outcomes) {
    // pairs, result.items and outcomes are read at the same index, so they must have one length
    // and one order. The sort at the end lets a journal that lists the items in another order
    // compare equal to the run.
    Lines lines;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        std::string line =
            pairs[i].old_name + " -> " + final_name_of(pairs, result, i) + ": " + outcome_name(outcomes[i]);
        if (result.items[i].failed()) line += ": " + reason_text(pairs, result, i);
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// What the run's own result says of each pair, in the same terms.
Lines run_lines(const std::vector<RenamePair>& pairs, const RenameResult& result, ItemOutcome unfailed) {
    // A run's result tells only whether an item failed. What became of the others is for the
    // caller to say: renamed after a completed run, not_moved after one cancelled before the final
    // pass.
    std::vector<ItemOutcome> outcomes;
    for (const ItemRecord& r : result.items) outcomes.push_back(r.failed() ? ItemOutcome::failed : unfailed);
    return item_lines(pairs, result, outcomes);
}

// A function that returns a value cannot use ASSERT, so this one records a failure with EXPECT and
// goes on. It avoids front() on an empty list, and when nothing can be read the caller gets an
// empty JournalItems, which fails its own comparisons.
JournalItems items_of_only_journal(const TempFolder& journals) {
    const std::vector<JournalRecord> listed = list_journals(journals.path());
    EXPECT_EQ(listed.size(), 1u);
    std::optional<JournalItems> items = listed.empty() ? std::nullopt : read_journal_items(listed.front().file);
    EXPECT_TRUE(items.has_value());
    return items ? std::move(*items) : JournalItems{};
}

}  // namespace

TEST(JournalItems, EveryItemComesBackWithTheOutcomeAndTheWordsOfTheRunItself) {
    struct Case {
        const char* name;
        std::vector<std::string> layout;
        std::vector<RenamePair> pairs;
        ConflictMode mode = ConflictMode::strict;
    };
    // Outcomes are not written down here: the run's own result is the expected value, and the
    // journal must reproduce it. The second case mixes a slash in a new name, a source given
    // twice, a missing source, two items with one target and a target that is already there. The
    // last has names with bytes that are not UTF-8 and with a control character.
    const Case cases[] = {
        {"an exchange, a cycle and plain renames",
         {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "x.txt"},
         {{"a.txt", "b.txt"},
          {"b.txt", "a.txt"},
          {"c.txt", "d.txt"},
          {"d.txt", "e.txt"},
          {"e.txt", "c.txt"},
          {"x.txt", "y.txt"}}},
        {"refusals before anything moves",
         {"a.txt", "b.txt", "c.txt", "d.txt", "taken.txt", "e.txt"},
         {{"a.txt", "bad/name.txt"},
          {"b.txt", "b2.txt"},
          {"b.txt", "b3.txt"},
          {"missing.txt", "m.txt"},
          {"c.txt", "same.txt"},
          {"d.txt", "same.txt"},
          {"e.txt", "taken.txt"}}},
        {"taken names numbered",
         {"a.txt", "b.txt", "new.txt"},
         {{"a.txt", "new.txt"}, {"b.txt", "new.txt"}},
         ConflictMode::auto_suffix},
        {"names in any bytes",
         {"caf\xC3\xA9.txt", "tab.txt"},
         {{"caf\xC3\xA9.txt", "\xFF\xFE.txt"}, {"tab.txt", "t\x01.txt"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        for (const std::string& entry : c.layout) dir.add(entry);
        // Made anew for each case, because items_of_only_journal expects exactly one journal in
        // the folder.
        TempFolder journals;
        RunOptions options;
        options.journal_dir = journals.path();
        options.kind = RunKind::workbook;
        const RenameResult run =
            execute_two_phase_rename(dir.path(), c.pairs, c.mode, AutoSuffixMode::space_paren, options);

        const JournalItems items = items_of_only_journal(journals);
        EXPECT_EQ(items.kind, RunKind::workbook);
        EXPECT_EQ(item_lines(items.pairs, items.result, items.outcomes), run_lines(c.pairs, run, ItemOutcome::renamed));
        // The failures in the order they arose, as the run's summary lists them.
        EXPECT_EQ(failure_lines(items.pairs, items.result), failure_lines(c.pairs, run));
        EXPECT_EQ(items.result.ok, run.ok);
        EXPECT_EQ(items.result.fail, run.fail);
    }
}

TEST(JournalItems, FailuresWhileItemsMoveBelongToTheItemsOfThePlan) {
    TempFolder dir{"locked.txt", "b.txt", "c.txt"};
    const ImmutableEntry locked(dir / "locked.txt");
    if (!locked.applied()) GTEST_SKIP() << "cannot make an entry immutable here: " << locked.why_not();
    TempFolder journals;
    RunOptions options;
    options.journal_dir = journals.path();
    // The locked item cannot leave its name, which the next item was to get: that one goes back home.
    const std::vector<RenamePair> pairs = {{"locked.txt", "x.txt"}, {"b.txt", "locked.txt"}, {"c.txt", "d.txt"}};
    const RenameResult run =
        execute_two_phase_rename(dir.path(), pairs, ConflictMode::strict, AutoSuffixMode::space_paren, options);
    // One failure is locked.txt and the other b.txt, which wanted its name; c.txt goes through.
    // With any other count the situation under test did not arise, so the test stops here.
    ASSERT_EQ(run.fail, 2);

    const JournalItems items = items_of_only_journal(journals);
    ASSERT_EQ(items.pairs.size(), 3u);
    EXPECT_EQ(item_lines(items.pairs, items.result, items.outcomes), run_lines(pairs, run, ItemOutcome::renamed));
    EXPECT_EQ(failure_lines(items.pairs, items.result), failure_lines(pairs, run));
}

TEST(JournalItems, ARunCancelledBeforeItsFinalPassMovedNothing) {
    TempFolder dir;
    std::vector<RenamePair> pairs;
    for (int i = 0; i < 50; ++i) {
        dir.add("f" + std::to_string(i));
        pairs.push_back({"f" + std::to_string(i), "g" + std::to_string(i)});
    }
    TempFolder journals;
    RunOptions options;
    options.journal_dir = journals.path();
    // Counts progress reports from the phase of moves to temporary names, each comparison adding 0
    // or 1; it does not count calls of cancel_requested. From the first such report on,
    // cancel_requested answers true.
    int polls = 0;
    // Let the check pass through and stop in the middle of the moves to temporary names.
    options.on_progress = [&](const RunProgress& p) { polls += p.phase == RunPhase::moving_to_temporary; };
    options.cancel_requested = [&] { return polls > 0; };
    const RenameResult run =
        execute_two_phase_rename(dir.path(), pairs, ConflictMode::strict, AutoSuffixMode::space_paren, options);
    ASSERT_TRUE(run.cancelled);

    const JournalItems items = items_of_only_journal(journals);
    // Items that already had a temporary name when the cancel took effect are expected as
    // not_moved too, like those never touched.
    EXPECT_EQ(item_lines(items.pairs, items.result, items.outcomes), run_lines(pairs, run, ItemOutcome::not_moved));
    EXPECT_EQ(items.result.ok, 0);
}

TEST(JournalItems, NumbersDealtAtRandomAreTheFinalNames) {
    TempFolder dir{"a.jpg", "b.jpg", "c.jpg"};
    TempFolder journals;
    RunOptions options;
    options.journal_dir = journals.path();
    options.kind = RunKind::random;
    // The place in this list sets the number: c.jpg is first and becomes 0001.jpg. The test fixes
    // the order itself, so the final names can be written out although the kind is random.
    const std::vector<std::string> ordered = {"c.jpg", "a.jpg", "b.jpg"};
    execute_dealt_numbering(dir.path(), ordered, TargetKind::file, options);

    const JournalItems items = items_of_only_journal(journals);
    EXPECT_EQ(items.kind, RunKind::random);
    EXPECT_EQ(item_lines(items.pairs, items.result, items.outcomes),
              (Lines{"a.jpg -> 0002.jpg: renamed", "b.jpg -> 0003.jpg: renamed", "c.jpg -> 0001.jpg: renamed"}));
}

TEST(JournalItems, AnUndoListsTheNamesItGaveBackBlanksAndAll) {
    TempFolder dir{" padded .txt", "b.txt"};
    TempFolder journals;
    RunOptions options;
    options.journal_dir = journals.path();
    const RenameResult run = execute_two_phase_rename(dir.path(), {{" padded .txt", "p.txt"}, {"b.txt", "c.txt"}},
                                                      ConflictMode::strict, AutoSuffixMode::space_paren, options);
    ASSERT_EQ(run.ok, 2);
    // Renamed again since: the undo leaves it alone and says so.
    std_fs::rename(dir / "c.txt", dir / "d.txt");
    // One item that cannot be given back does not make the undo refuse as a whole: c.txt is gone,
    // yet p.txt still returns to its old name.
    const TakeBack back = undo_run(run.journal_file);
    ASSERT_EQ(back.refusal, TakeBack::Refusal::none);

    const std::vector<JournalRecord> listed = list_journals(journals.path());
    // The undo writes a journal of its own beside the run's, and the listing puts it first.
    ASSERT_EQ(listed.size(), 2u);
    ASSERT_EQ(listed.front().kind, RunKind::undo);
    const std::optional<JournalItems> items = read_journal_items(listed.front().file);
    ASSERT_TRUE(items);
    // Only what the undo moved is its journal's: the item renamed since never entered it.
    EXPECT_EQ(item_lines(items->pairs, items->result, items->outcomes), (Lines{"p.txt ->  padded .txt: renamed"}));
}

#if !defined(_WIN32)
TEST(JournalItems, ARunKilledInItsFinalPassHasItsItemsUnsettled) {
    TempFolder dir;
    std::vector<RenamePair> pairs;
    // There must be more items than the 1000 at which the child kills itself, so that the run dies
    // partway through the final pass.
    for (int i = 0; i < 2500; ++i) {
        dir.add("f" + std::to_string(i));
        pairs.push_back({"f" + std::to_string(i), "g" + std::to_string(i)});
    }
    TempFolder journals;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // SIGKILL cannot be caught, so the child gets no chance to finish its journal or run a
    // destructor. If the report of 1000 never came, _exit would end the child without destroying
    // its copies of the parent's folders or going on to the remaining tests, and the WIFSIGNALED
    // check would fail.
    if (child == 0) {
        RunOptions options;
        options.journal_dir = journals.path();
        options.on_progress = [](const RunProgress& p) {
            if (p.phase == RunPhase::moving_to_final && p.done == 1000) raise(SIGKILL);
        };
        execute_two_phase_rename(dir.path(), pairs, ConflictMode::strict, AutoSuffixMode::space_paren, options);
        _exit(0);
    }
    int status = 0;
    // Waiting first makes sure that the journal is no longer being written when it is read.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    const JournalItems items = items_of_only_journal(journals);
    ASSERT_EQ(items.pairs.size(), pairs.size());
    // The whole plan is expected as unsettled, including the items that had already reached their
    // final names when the child died.
    EXPECT_TRUE(std::all_of(items.outcomes.begin(), items.outcomes.end(),
                            [](ItemOutcome o) { return o == ItemOutcome::unsettled; }));
    EXPECT_EQ(items.pairs[7].old_name, "f7");
    EXPECT_EQ(items.pairs[7].new_name, "g7");
}
#endif

TEST(JournalItems, AFileThatIsNoWholeJournalHasNoItems) {
    TempFolder dir{"a.txt"};
    TempFolder journals;
    RunOptions options;
    options.journal_dir = journals.path();
    const RenameResult run = execute_two_phase_rename(dir.path(), {{"a.txt", "b.txt"}}, ConflictMode::strict,
                                                      AutoSuffixMode::space_paren, options);
    std::string bytes;
    {
        // The inner block closes the file before the loop below writes over it, and binary mode
        // keeps the bytes as they are on disk.
        std::ifstream in(run.journal_file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const struct {
        const char* name;
        std::string content;
    } damaged[] = {
        {"empty", ""},
        {"another file", "not a journal at all"},
        {"a plan cut short", bytes.substr(0, bytes.size() / 3)},
        {"a byte changed inside the plan",
         [&] {
             std::string b = bytes;
             // Flipping one bit leaves the length as it was and is sure to change the byte, so
             // only a check of the content can notice it.
             b[b.size() / 3] ^= 0x20;
             return b;
         }()},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        // The temporary stream is closed at the end of this statement, so the damaged bytes are in
        // the file before the next line reads it.
        std::ofstream(run.journal_file, std::ios::binary | std::ios::trunc) << d.content;
        EXPECT_FALSE(read_journal_items(run.journal_file).has_value());
    }
    // A path with no file behind it gives the same empty answer, not an exception.
    EXPECT_FALSE(read_journal_items(journals / "none.journal").has_value());
}
