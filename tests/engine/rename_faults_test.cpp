// Failures the kernel itself produces on a real file system: an entry it refuses to rename, and a final
// name too long for the file system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rename_engine.h"
#include "tests/engine/support/immutable_entry.h"
#include "tests/engine/support/rename_checks.h"
#include "tests/support/temp_folder.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;
using Applied = std::vector<std::pair<std::string, std::string>>;

// Longer than the 255 bytes a name may have on ext4 and the other common Linux file systems.
std::string too_long(char letter) { return std::string(300, letter) + ".txt"; }

}  // namespace

TEST(RenameFaults, AnEntryTheKernelRefusesToMoveStaysWhereItIs) {
    TempFolder dir({"a.txt", "locked.txt", "c.txt"});
    const ImmutableEntry locked(dir / "locked.txt");
    if (!locked.applied()) GTEST_SKIP() << "cannot make an entry immutable here: " << locked.why_not();
    const RenameResult result = execute_two_phase_rename(
        dir.path(), {{"locked.txt", "b.txt"}, {"a.txt", "locked.txt"}, {"c.txt", "d.txt"}});
    expect_invariants(result, 3);
    const std::string refused = message_of(std::errc::operation_not_permitted);
    const std::string exists = message_of(std::errc::file_exists);
    // locked.txt never leaves its name, so a.txt cannot take it and goes back; the rest of the batch goes on.
    EXPECT_EQ(result.errors, (Lines{"locked.txt -> b.txt：临时改名失败：" + refused,
                                    "a.txt -> locked.txt：最终改名失败：" + exists}));
    EXPECT_EQ(result.applied_pairs, (Applied{{"c.txt", "d.txt"}}));
    EXPECT_EQ(dir.snapshot(), (Lines{"a.txt:a.txt", "d.txt:c.txt", "locked.txt:locked.txt"}));
}

TEST(RenameFaults, AFolderTheKernelRefusesToChangeKeepsEveryItem) {
    TempFolder dir({"locked/a.txt", "locked/b.txt"});
    const ImmutableEntry locked(dir / "locked");
    if (!locked.applied()) GTEST_SKIP() << "cannot make a folder immutable here: " << locked.why_not();
    const RenameResult result = execute_two_phase_rename(dir / "locked", {{"a.txt", "b.txt"}, {"b.txt", "a.txt"}});
    expect_invariants(result, 2);
    const std::string refused = message_of(std::errc::operation_not_permitted);
    EXPECT_EQ(result.errors, (Lines{"a.txt -> b.txt：临时改名失败：" + refused, "b.txt -> a.txt：临时改名失败：" + refused}));
    EXPECT_EQ(dir.read("locked/a.txt"), "a.txt");
    EXPECT_EQ(dir.read("locked/b.txt"), "b.txt");
}

TEST(RenameFaults, AFinalNameTooLongRollsTheItemBack) {
    TempFolder dir({"a.txt", "b.txt", "d/"});
    const std::string too_long_message = message_of(std::errc::filename_too_long);
    const RenameResult result =
        execute_two_phase_rename(dir.path(), {{"a.txt", too_long('x')}, {"b.txt", "c.txt"}, {"d", too_long('y')}});
    expect_invariants(result, 3);
    EXPECT_EQ(result.errors, (Lines{"a.txt -> " + too_long('x') + "：最终改名失败：" + too_long_message,
                                    "d -> " + too_long('y') + "：最终改名失败：" + too_long_message}));
    EXPECT_EQ(result.applied_pairs, (Applied{{"b.txt", "c.txt"}}));
    EXPECT_EQ(dir.snapshot(), (Lines{"a.txt:a.txt", "c.txt:b.txt", "d/"}));
}

TEST(RenameFaults, AnItemWhoseNameWasTakenStaysUnderItsTemporaryName) {
    // b.txt takes a.txt's name before a.txt's own final rename fails, so a.txt cannot go back. The
    // temporary name keeps a file's extension and gives a folder none.
    TempFolder dir({"a.txt", "b.txt", "d.x/", "e.txt"});
    const std::string too_long_message = message_of(std::errc::filename_too_long);
    const RenameResult result = execute_two_phase_rename(
        dir.path(), {{"b.txt", "a.txt"}, {"a.txt", too_long('x')}, {"e.txt", "d.x"}, {"d.x", too_long('y')}});
    expect_invariants(result, 4);
    EXPECT_EQ(result.errors, (Lines{"a.txt -> " + too_long('x') + "：最终改名失败：" + too_long_message,
                                    "d.x -> " + too_long('y') + "：最终改名失败：" + too_long_message}));
    EXPECT_EQ(result.applied_pairs, (Applied{{"b.txt", "a.txt"}, {"e.txt", "d.x"}}));
    EXPECT_EQ(with_temporary_names_masked(dir.snapshot()), (Lines{"<tmp>.txt:a.txt", "<tmp>/", "a.txt:b.txt", "d.x:e.txt"}));
}

TEST(RenameFaults, TwelveFailuresAreListedPhaseByPhase) {
    TempFolder dir({"final1.txt", "blocked1.txt", "ok1.txt", "final2.txt", "blocked2.txt", "ok2.txt", "ok3.txt",
                    "ok4.txt", "ok5.txt", "ok6.txt", "outside1.txt", "outside2.txt"});
    // Input order mixes the phases; the later a failure's phase, the earlier it comes here. The kernel never
    // moves "." or "..", which gives temporary-pass failures without any privilege.
    const std::vector<RenamePair> pairs = {
        {"final1.txt", too_long('x')},   {".", "t1.txt"},            {"blocked1.txt", "outside1.txt"},
        {"ok1.txt", "done1.txt"},        {"missing.txt", "m.txt"},   {"final2.txt", too_long('y')},
        {"..", "t2.txt"},                {"blocked2.txt", "outside2.txt"}, {"ok1.txt", "again.txt"},
        {"ok2.txt", "bad:name"},         {"ok3.txt", "done1.txt"},   {"ok4.txt", "   "},
        {"ok5.txt", "done5.txt"},        {"ok6.txt", "DONE1.TXT"},
    };
    const RenameResult result = execute_two_phase_rename(dir.path(), pairs);
    expect_invariants(result, pairs.size());
    const std::string busy = message_of(std::errc::device_or_resource_busy);
    const std::string too_long_message = message_of(std::errc::filename_too_long);
    EXPECT_EQ(result.errors, (Lines{
                                 "missing.txt：源对象不存在",
                                 "ok1.txt：原名称重复出现在任务中",
                                 "ok2.txt -> bad:name：名称包含非法字符：:",
                                 "ok3.txt -> done1.txt：目标名称重复",
                                 "ok4.txt -> ：名称不能为空",
                                 "ok6.txt -> DONE1.TXT：目标名称重复",
                                 "blocked1.txt -> outside1.txt：目标已存在",
                                 "blocked2.txt -> outside2.txt：目标已存在",
                                 ". -> t1.txt：临时改名失败：" + busy,
                                 ".. -> t2.txt：临时改名失败：" + busy,
                                 "final1.txt -> " + too_long('x') + "：最终改名失败：" + too_long_message,
                                 "final2.txt -> " + too_long('y') + "：最终改名失败：" + too_long_message,
                             }));
    EXPECT_EQ(result.applied_pairs, (Applied{{"ok1.txt", "done1.txt"}, {"ok5.txt", "done5.txt"}}));
    EXPECT_EQ(dir.names(), (Lines{"blocked1.txt", "blocked2.txt", "done1.txt", "done5.txt", "final1.txt", "final2.txt",
                                  "ok2.txt", "ok3.txt", "ok4.txt", "ok6.txt", "outside1.txt", "outside2.txt"}));
}
