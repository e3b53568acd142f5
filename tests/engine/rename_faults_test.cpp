// Failures the kernel itself produces on a real file system (an entry it refuses to rename, a name too long
// for the file system), and another program changing the folder between the two passes. Whatever fails,
// no item is left under a temporary name without its line saying so.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/rename/rename_engine.h"
#include "tests/engine/support/immutable_entry.h"
#include "tests/engine/support/rename_checks.h"
#include "tests/support/temp_folder.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;
using Applied = std::vector<std::pair<std::string, std::string>>;

// Longer than the 255 bytes a name may have on ext4 and the other common Linux file systems.
std::string too_long(char letter) { return std::string(300, letter) + ".txt"; }

// Options that let "another program" create entries once every item is under its temporary name.
RunOptions creating_before_final_pass(const TempFolder& dir, const Lines& names) {
    RunOptions options;
    // The callback holds dir by reference, so the folder must outlive the run, while names is
    // copied because callers pass a temporary list.
    options.on_progress = [&dir, names](const RunProgress& p) {
        // The report with done at 0 comes before any item has its final name, so the intruders are
        // in place first. Later reports must do nothing: writing again would truncate an entry
        // that holds one of these names by then.
        if (p.phase != RunPhase::moving_to_final || p.done != 0) return;
        for (const auto& name : names) std::ofstream(dir / name) << "intruder";
    };
    return options;
}

}  // namespace

// A refusal spreads backwards along the pairs. In the cycle locked.txt stays, so a.txt cannot take
// its name and stays too, which in turn blocks b.txt -> a.txt. Only the first line carries the
// kernel's error; the others say that the target exists. c.txt -> d.txt depends on none of them
// and still goes through.
TEST(RenameFaults, AnEntryTheKernelRefusesToMoveKeepsItsNameAndEveryItemBoundForIt) {
    const std::string refused = message_of(std::errc::operation_not_permitted);
    struct Case {
        const char* name;
        std::vector<RenamePair> pairs;
        Lines errors;
        Lines after;
    };
    const Case cases[] = {
        {"in a chain",
         {{"locked.txt", "b.txt"}, {"a.txt", "locked.txt"}, {"c.txt", "d.txt"}},
         {"locked.txt -> b.txt：临时改名失败：" + refused, "a.txt -> locked.txt：目标已存在"},
         {"a.txt:a.txt", "d.txt:c.txt", "locked.txt:locked.txt"}},
        {"in a cycle",
         {{"a.txt", "locked.txt"}, {"locked.txt", "b.txt"}, {"b.txt", "a.txt"}, {"c.txt", "d.txt"}},
         {"locked.txt -> b.txt：临时改名失败：" + refused, "a.txt -> locked.txt：目标已存在",
          "b.txt -> a.txt：目标已存在"},
         {"a.txt:a.txt", "b.txt:b.txt", "d.txt:c.txt", "locked.txt:locked.txt"}},
    };
    for (const auto& c : cases) {
        // Both modes must give the same outcome: auto_suffix does not send a.txt to a numbered
        // name when the holder of locked.txt turns out to stay.
        for (const auto mode : {ConflictMode::strict, ConflictMode::auto_suffix}) {
            SCOPED_TRACE(std::string(c.name) + (mode == ConflictMode::strict ? ", strict" : ", auto_suffix"));
            TempFolder dir({"a.txt", "locked.txt", "c.txt"});
            // Only the cycle has four pairs and needs b.txt as a source. In the chain b.txt must
            // be absent, so that the refusal is the only thing keeping locked.txt from that name.
            if (c.pairs.size() == 4) dir.add("b.txt");
            // Declared after dir, so it is destroyed first and the attribute is gone before the
            // folder is removed.
            const ImmutableEntry locked(dir / "locked.txt");
            if (!locked.applied()) GTEST_SKIP() << "cannot make an entry immutable here: " << locked.why_not();
            const Worded result = worded_rename(dir.path(), c.pairs, mode);
            expect_invariants(result, c.pairs.size());
            EXPECT_EQ(result.errors, c.errors);
            EXPECT_EQ(result.applied_pairs, (Applied{{"c.txt", "d.txt"}}));
            // Each snapshot entry is name:content, and a file starts out holding its own name, so
            // d.txt:c.txt shows that c.txt became d.txt.
            EXPECT_EQ(dir.snapshot(), c.after);
        }
    }
}

TEST(RenameFaults, AFolderTheKernelRefusesToChangeKeepsEveryItem) {
    TempFolder dir({"locked/a.txt", "locked/b.txt"});
    // The attribute is on the folder, not on the files: the kernel then refuses every change to
    // its entries. Each item therefore fails with its own system error in the temporary pass,
    // rather than one blocking the other.
    const ImmutableEntry locked(dir / "locked");
    if (!locked.applied()) GTEST_SKIP() << "cannot make a folder immutable here: " << locked.why_not();
    const Worded result = worded_rename(dir / "locked", {{"a.txt", "b.txt"}, {"b.txt", "a.txt"}});
    expect_invariants(result, 2);
    const std::string refused = message_of(std::errc::operation_not_permitted);
    EXPECT_EQ(result.errors,
              (Lines{"a.txt -> b.txt：临时改名失败：" + refused, "b.txt -> a.txt：临时改名失败：" + refused}));
    // The names alone prove nothing here, since a completed swap would also leave a.txt and b.txt.
    // The contents show that neither moved.
    EXPECT_EQ(dir.read("locked/a.txt"), "a.txt");
    EXPECT_EQ(dir.read("locked/b.txt"), "b.txt");
}

TEST(RenameFaults, ANameTooLongForTheFileSystemFailsBeforeAnythingMoves) {
    // b.txt is bound for a.txt's name, which a.txt cannot leave: it may not go before a.txt is known to move.
    TempFolder dir({"a.txt", "b.txt", "d/", "e.txt"});
    // 251 letters plus the 4 of ".txt" make 255 bytes, the longest name allowed, and this rename
    // must succeed. too_long gives 304 bytes.
    const std::string limit_exactly = std::string(251, 'z') + ".txt";
    const Worded result = worded_rename(
        dir.path(), {{"b.txt", "a.txt"}, {"a.txt", too_long('x')}, {"d", too_long('y')}, {"e.txt", limit_exactly}});
    expect_invariants(result, 4);
    // Both overlong names are reported ahead of b.txt, although b.txt comes first in the input:
    // its failure only follows from a.txt having to stay.
    EXPECT_EQ(result.errors, (Lines{"a.txt -> " + too_long('x') + "：名称过长", "d -> " + too_long('y') + "：名称过长",
                                    "b.txt -> a.txt：目标已存在"}));
    EXPECT_EQ(result.applied_pairs, (Applied{{"e.txt", limit_exactly}}));
    EXPECT_EQ(dir.snapshot(), (Lines{"a.txt:a.txt", "b.txt:b.txt", "d/", limit_exactly + ":e.txt"}));
}

// When b.txt is taken between the passes, a.txt already sits under a temporary name and has to go
// somewhere. Its own name is the first choice and needs no remark in the line; if that is taken as
// well, it becomes "a (1).txt" and the line says so. The unrelated x.txt -> c.txt is applied in
// both cases.
TEST(RenameFaults, ANameTakenBetweenThePassesSendsTheItemBackWhereItsLineSays) {
    const std::string exists = message_of(std::errc::file_exists);
    struct Case {
        const char* name;
        Lines intruders;
        Lines errors;
        Lines after;
    };
    const Case cases[] = {
        {"back under its own name",
         {"b.txt"},
         {"a.txt -> b.txt：最终改名失败：" + exists},
         {"a.txt:a.txt", "b.txt:intruder", "c.txt:x.txt"}},
        {"its own name taken too: a numbered name beside it",
         {"b.txt", "a.txt"},
         {"a.txt -> b.txt：最终改名失败：" + exists + "（已改名为 a (1).txt）"},
         {"a (1).txt:a.txt", "a.txt:intruder", "b.txt:intruder", "c.txt:x.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir({"a.txt", "x.txt"});
        const std::vector<RenamePair> pairs = {{"a.txt", "b.txt"}, {"x.txt", "c.txt"}};
        // The mode is strict, yet the way back may still use a numbered name, written in the
        // space_paren form.
        const Worded result = worded_rename(dir.path(), pairs, ConflictMode::strict, AutoSuffixMode::space_paren,
                                            creating_before_final_pass(dir, c.intruders));
        expect_invariants(result, pairs.size());
        EXPECT_EQ(result.errors, c.errors);
        // The intruder contents must survive, which shows that neither the final pass nor the way
        // back overwrites an entry.
        EXPECT_EQ(dir.snapshot(), c.after);
    }
}

TEST(RenameFaults, TwelveFailuresAreListedPhaseByPhase) {
    // outside1.txt and outside2.txt are the source of no pair, so their names never become free
    // and block the items bound for them. missing.txt is left out on purpose.
    TempFolder dir({"final1.txt", "blocked1.txt", "ok1.txt", "final2.txt", "blocked2.txt", "ok2.txt", "ok3.txt",
                    "ok4.txt", "ok5.txt", "ok6.txt", "outside1.txt", "outside2.txt", "long.txt"});
    // Input order mixes the phases; the later a failure's phase, the earlier it comes here. The kernel never
    // moves "." or "..", which gives temporary-pass failures without any privilege; the final-pass failures
    // come from names another program takes between the passes.
    const std::vector<RenamePair> pairs = {
        {"final1.txt", "taken1.txt"},
        {".", "t1.txt"},
        {"blocked1.txt", "outside1.txt"},
        {"ok1.txt", "done1.txt"},
        {"missing.txt", "m.txt"},
        {"final2.txt", "taken2.txt"},
        {"..", "t2.txt"},
        {"blocked2.txt", "outside2.txt"},
        {"ok1.txt", "again.txt"},
        {"ok2.txt", "bad:name"},
        {"ok3.txt", "done1.txt"},
        {"ok4.txt", "   "},
        {"ok5.txt", "done5.txt"},
        {"ok6.txt", "DONE1.TXT"},
        {"long.txt", too_long('x')},
    };
    const Worded result = worded_rename(dir.path(), pairs, ConflictMode::strict, AutoSuffixMode::space_paren,
                                        creating_before_final_pass(dir, {"taken1.txt", "taken2.txt"}));
    expect_invariants(result, pairs.size());
    const std::string busy = message_of(std::errc::device_or_resource_busy);
    const std::string exists = message_of(std::errc::file_exists);
    // Fifteen pairs give thirteen lines and two applied renames. The lines come in four groups,
    // each in input order: seven found by checking names and sources, two blocked by entries
    // outside the batch, two from the temporary pass and two from the final pass. For a repeated
    // source or target the first pair wins: ok1.txt -> done1.txt is applied, while ok3.txt and
    // ok6.txt fail, the latter because targets are compared without regard to case. The blank
    // target of ok4.txt is shown as empty.
    EXPECT_EQ(result.errors, (Lines{
                                 "missing.txt：源对象不存在",
                                 "ok1.txt：原名称重复出现在任务中",
                                 "ok2.txt -> bad:name：名称包含非法字符：:",
                                 "ok3.txt -> done1.txt：目标名称重复",
                                 "ok4.txt -> ：名称不能为空",
                                 "ok6.txt -> DONE1.TXT：目标名称重复",
                                 "long.txt -> " + too_long('x') + "：名称过长",
                                 "blocked1.txt -> outside1.txt：目标已存在",
                                 "blocked2.txt -> outside2.txt：目标已存在",
                                 ". -> t1.txt：临时改名失败：" + busy,
                                 ".. -> t2.txt：临时改名失败：" + busy,
                                 "final1.txt -> taken1.txt：最终改名失败：" + exists,
                                 "final2.txt -> taken2.txt：最终改名失败：" + exists,
                             }));
    EXPECT_EQ(result.applied_pairs, (Applied{{"ok1.txt", "done1.txt"}, {"ok5.txt", "done5.txt"}}));
    // final1.txt and final2.txt are back beside the entries that took their targets, and no
    // temporary name is left. Only ok1.txt and ok5.txt have gone from the original names.
    EXPECT_EQ(dir.names(), (Lines{"blocked1.txt", "blocked2.txt", "done1.txt", "done5.txt", "final1.txt", "final2.txt",
                                  "long.txt", "ok2.txt", "ok3.txt", "ok4.txt", "ok6.txt", "outside1.txt",
                                  "outside2.txt", "taken1.txt", "taken2.txt"}));
}
