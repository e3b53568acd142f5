// What the list of past runs shows and decides, without a display: every kind and state of run from real
// runs on real folders, what each allows, the filter over a run's items, and the rows it exports
// read back by Python's csv module.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/copies/copy_record.h"
#include "engine/journal/journal.h"
#include "engine/rename/dealt_numbering.h"
#include "engine/rename/rename_engine.h"
#include "engine/text/path_text.h"
#include "fs/durable_file.h"
#include "gui/history/export_rows.h"
#include "gui/history/item_filter.h"
#include "gui/history/item_table.h"
#include "gui/history/run_entry.h"
#include "gui/history/run_verdict.h"
#include "gui/history/run_wording.h"
#include "tests/engine/support/run_program.h"
#include "tests/support/temp_folder.h"

using namespace history;
namespace std_fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// The kind given here ends up in the journal, and it is from there that the list later tells which
// page a run came from.
engine::RunOptions journaled(const TempFolder& journals, engine::RunKind kind) {
    engine::RunOptions options;
    options.journal_dir = journals.path();
    options.kind = kind;
    return options;
}

// Returns the path of the run's journal, which callers pass to undo_run or compare with the file
// of a listed entry. In strict mode a pair whose target already exists fails by itself while the
// other pairs go on.
std_fs::path rename_in(const TempFolder& dir, const TempFolder& journals, engine::RunKind kind,
                       const std::vector<engine::RenamePair>& pairs) {
    return engine::execute_two_phase_rename(dir.path(), pairs, engine::ConflictMode::strict,
                                            engine::AutoSuffixMode::space_paren, journaled(journals, kind))
        .journal_file;
}

// A run of `count` files in `dir` that a child process starts and that is killed in its final pass.
void killed_run(const TempFolder& dir, const TempFolder& journals, int count) {
    std::vector<engine::RenamePair> pairs;
    for (int i = 0; i < count; ++i) {
        dir.add("k" + std::to_string(i));
        pairs.push_back({"k" + std::to_string(i), "m" + std::to_string(i)});
    }
    // The run needs a process of its own because SIGKILL cannot be caught: no destructor or
    // handler gets to finish the journal, just as in a real crash.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::RunOptions options = journaled(journals, engine::RunKind::numbering);
        options.on_progress = [](const engine::RunProgress& p) {
            // The test is for equality, so count has to be above 1000 to leave work undone. With
            // 1500 files the kill falls while some of them still have to reach their final names.
            if (p.phase == engine::RunPhase::moving_to_final && p.done == 1000) raise(SIGKILL);
        };
        engine::execute_two_phase_rename(dir.path(), pairs, engine::ConflictMode::strict,
                                         engine::AutoSuffixMode::space_paren, options);
        // Reached only if the kill did not happen. _exit skips destructors and exit handlers, so
        // the child neither removes the parent's temporary folders nor runs on into the other
        // tests.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that ended normally fails here. The ASSERT macros return from the function they
    // stand in, so this helper has to return void, and a failure ends the helper but not the test
    // that called it.
    ASSERT_TRUE(WIFSIGNALED(status));
}

// Gives one line per entry, such as "编号 已完成 1/1" for one success and one failure. Without known
// counts the numbers are left out, as in "编号 未完成".
std::string describe(const RunEntry& e) {
    std::string text = std::string(page_text(e.page)) + " " + std::string(state_text(e.state));
    if (e.counted) text += " " + std::to_string(e.succeeded) + "/" + std::to_string(e.failed);
    return text;
}

}  // namespace

TEST(RunList, EveryKindAndStateOfRunIsListedNewestFirst) {
    TempFolder dir{"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "p1.jpg", "p2.jpg", "taken.txt"};
    TempFolder crashed;
    TempFolder output{"copy.txt"};
    TempFolder journals;
    // taken.txt exists already, so the second pair fails and the run counts 1/1.
    rename_in(dir, journals, engine::RunKind::numbering, {{"a.txt", "001.txt"}, {"b.txt", "taken.txt"}});
    rename_in(dir, journals, engine::RunKind::text_removal, {{"c.txt", "c2.txt"}});
    engine::execute_dealt_numbering(dir.path(), {"p2.jpg", "p1.jpg"}, engine::TargetKind::file,
                                    journaled(journals, engine::RunKind::random));
    const std_fs::path workbook = rename_in(dir, journals, engine::RunKind::workbook, {{"d.txt", "d2.txt"}});
    rename_in(dir, journals, engine::RunKind::rename, {{"e.txt", "e2.txt"}});
    // Adds an undo run of its own above the rename of e.txt, and turns the workbook run's state to
    // undone while its 1/0 stays.
    engine::undo_run(workbook);
    killed_run(crashed, journals, 1500);
    // Has to be read before anything else runs, since the front journal is the killed run's only
    // as long as that is the newest.
    const std_fs::path interrupted = engine::list_journals(journals.path()).front().file;
    engine::restore_unfinished(interrupted);
    // The first killed run has been restored by now, so a second one is needed to leave an
    // unfinished entry in the list.
    killed_run(crashed, journals, 1500);
    engine::CopyPass pass;
    pass.started = std::chrono::system_clock::now();
    pass.output_folder = engine::utf8_from_path(output.path());
    pass.copied = 1;
    std::error_code error;
    // Only the record is written; nothing is copied, and copy.txt was put into the output folder
    // when the folder was made.
    engine::CopyEntry copy{"src.txt", "copy.txt", true, {}, {}};
    const std_fs::path copies = engine::write_copy_record(journals.path(), pass, {copy}, error);
    ASSERT_FALSE(error);
    // A file in the journal folder named as a journal that is none, from the last moment.
    std::ofstream(journals / "99999999999999999999-00000000.journal") << "not a journal";

    const std::vector<RunEntry> entries = list_runs(journals.path());
    Lines shown;
    for (const RunEntry& e : entries) shown.push_back(describe(e));
    // Read from the bottom up, the rows follow the steps above. The file that is no journal comes
    // first because of its name of nines, and shows as a plain rename since no kind can be read
    // from it.
    EXPECT_EQ(shown, (Lines{
                         "重命名 日志损坏",
                         "复制 已完成 1/0",
                         "编号 未完成",
                         "恢复 已完成 1500/0",
                         "编号 已撤销",
                         "撤销 已完成 1/0",
                         "重命名 已完成 1/0",
                         "Excel 已撤销 1/0",
                         "随机 已完成 2/0",
                         "去除文字 已完成 1/0",
                         "编号 已完成 1/1",
                     }));
    EXPECT_EQ(entries[1].file, copies);
    EXPECT_EQ(entries[1].folder, engine::utf8_from_path(output.path()));
    EXPECT_EQ(entries[2].folder, engine::utf8_from_path(crashed.path()));
    // Entry 5 is the undo, which names the journal of the run it took back.
    EXPECT_EQ(entries[5].takes_back, workbook);

    // A run still going on, here or in another window, holds its journal.
    const std::optional<engine::fs::FileLock> held = engine::fs::FileLock::acquire(entries[2].file);
    // The lock lasts until the end of the test, so it is still held when the list is read again.
    // The same entry was unfinished a moment ago, and only the lock makes it in use.
    ASSERT_TRUE(held);
    EXPECT_EQ(list_runs(journals.path())[2].state, RunState::in_use);
}

TEST(RunVerdict, OnlyFinishedRunsOfThePagesCanBeTakenBackAndTheOthersSayWhy) {
    // The verdict is worked out from these entry fields alone, so no folder or journal is needed.
    // The note is a fragment to be found in the verdict's text, not the whole of it.
    struct Case {
        const char* name;
        RunPage page;
        RunState state;
        std::size_t succeeded;
        bool superseded;
        TakeBackWay way;
        const char* note;
    };
    // Several cases differ in little but the field that decides: a finished copy pass with 2
    // copies can go to the trash, one with 0 has nothing to take back.
    const Case cases[] = {
        {"a finished numbering", RunPage::numbering, RunState::finished, 3, false, TakeBackWay::undo,
         "“撤销此次重命名”"},
        {"a finished workbook run", RunPage::workbook, RunState::finished, 3, false, TakeBackWay::undo, "改回原名称"},
        {"undone already", RunPage::random, RunState::undone, 3, false, TakeBackWay::none, "这次重命名已经撤销。"},
        {"interrupted", RunPage::text_removal, RunState::unfinished, 0, false, TakeBackWay::restore, "“恢复原名称”"},
        {"an interrupted undo another finished", RunPage::undo, RunState::unfinished, 0, true, TakeBackWay::none,
         "无需再做"},
        {"damaged", RunPage::rename, RunState::damaged, 0, false, TakeBackWay::none, "恢复日志已损坏"},
        {"going on", RunPage::numbering, RunState::in_use, 0, false, TakeBackWay::none, "仍在进行中"},
        {"an undo", RunPage::undo, RunState::finished, 3, false, TakeBackWay::none, "这是一次撤销，不能再撤销"},
        {"a restore", RunPage::restore, RunState::finished, 3, false, TakeBackWay::none, "这是一次恢复，不能再撤销"},
        {"a copy pass", RunPage::copy, RunState::finished, 2, false, TakeBackWay::trash_copies, "移到回收站"},
        {"a copy pass that made nothing", RunPage::copy, RunState::finished, 0, false, TakeBackWay::none,
         "没有生成任何副本"},
        {"a copy pass taken back", RunPage::copy, RunState::undone, 2, false, TakeBackWay::none, "已移到回收站"},
        {"a damaged copy record", RunPage::copy, RunState::damaged, 0, false, TakeBackWay::none, "复制记录已损坏"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunEntry entry;
        entry.page = c.page;
        entry.state = c.state;
        entry.succeeded = c.succeeded;
        entry.superseded = c.superseded;
        const TakeBackVerdict verdict = verdict_of(entry);
        EXPECT_EQ(verdict.way, c.way);
        EXPECT_NE(verdict.note.find(c.note), std::string::npos) << verdict.note;
    }
}

TEST(ItemFilter, FindsTheTypedTextInNamesAndReasonsLetterCaseIgnored) {
    ItemTable table;
    table.add("IMG_0001.JPG", "旅行_001.JPG", ItemResult::renamed, "");
    table.add("img_0002.jpg", "旅行_002.jpg", ItemResult::failed, "目标已存在");
    // Both spellings are in this one row, so typing "straße" has to find row 2 whether or not ß is
    // folded to ss.
    table.add("Straße.txt", "STRASSE.txt", ItemResult::renamed, "");
    table.add("report,final.doc", "a.doc", ItemResult::failed, "最终改名失败：没有权限（Permission denied）");
    // The byte FF is never valid UTF-8, so this row shows that such a name can still be searched.
    table.add("caf\xFF.txt", "x.txt", ItemResult::renamed, "");
    const ItemFilter filter(table);
    struct Case {
        const char* typed;
        std::vector<std::uint32_t> rows;
    };
    // The numbers are the rows in the order they were added. "旅行" is found in new names, "已存在" and
    // "permission" in reasons. "JPG旅行" would hit row 0 if its two names were joined with nothing
    // between them.
    const Case cases[] = {
        {"", {0, 1, 2, 3, 4}},
        {"img_", {0, 1}},
        {"IMG_0002", {1}},
        {"旅行", {0, 1}},
        {"已存在", {1}},
        {"permission", {3}},
        {"straße", {2}},
        {",final", {3}},
        {"\xFF", {4}},
        // Never across the pieces of a row, nor from one row into the next.
        {"JPG旅行", {}},
        {"doc目标", {}},
        {"nothing like it", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(filter.matching(c.typed), c.rows);
    }
}

TEST(ExportRows, AreTheItemsColumnByColumnWithNamesByteForByte) {
    ItemTable table;
    table.add("a.txt", "b.txt", ItemResult::renamed, "");
    // C3 A9 is a valid é, FF is not valid UTF-8 and 01 is a control character. All of them must
    // come out unchanged, with nothing replaced or dropped.
    table.add("caf\xC3\xA9\xFF.txt", "c\x01.txt", ItemResult::failed, "目标已存在");
    EXPECT_EQ(export_rows(table),
              (spreadsheet::TextTable{{"a.txt", "b.txt", "成功", ""},
                                      {"caf\xC3\xA9\xFF.txt", "c\x01.txt", "失败", "目标已存在"}}));
}
