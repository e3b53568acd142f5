/*
 * Runs whole passes on temporary folders and checks the returned records, the messages built from
 * them and what is left on disk. A typical test lays out a source folder, has request_for list it
 * and parse the typed names, then unwraps the outcome with ran or, where the pass should decline,
 * with refused. Snapshot lines read name:content, and a file from a layout contains its own base
 * name, so "x.txt:1.txt" shows which item was copied. The listing is fixed when the request is
 * built, so tests of stale items change the disk or the request before running it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include <sys/stat.h>

#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"
#include "pages/name_list/name_list_pass.h"
#include "pages/name_list/new_name_list.h"
#include "pages/name_list/pair_wording.h"
#include "pages/name_list/pass_summary.h"
#include "tests/support/small_mount.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tree_snapshot.h"
#include "tests/support/without_dac_override.h"

using engine::TargetKind;
using name_list::PairReason;
using name_list::PassRefusal;
using name_list::PassRequest;
using name_list::PassResult;
using name_list::run_pass;
namespace std_fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

// The defaults give a list-mode pass over files with partial renaming allowed. Designated
// initialisers must follow declaration order, so reordering these fields breaks calls that set two
// of them.
struct Options {
    TargetKind target = TargetKind::file;
    bool partial_rename = true;
    bool copy_from_single = false;
};

// What the page hands over: the folder's listing as the last load saw it and the parsed new-name text.
PassRequest request_for(const std_fs::path& source, const std_fs::path& output, const std::string& new_text,
                        Options options = {}) {
    return PassRequest{
        .source_folder = source,
        .output_folder = output,
        .item_names = engine::list_items(source, options.target),
        .new_names = name_list::parse_new_names(new_text),
        .target = options.target,
        .partial_rename = options.partial_rename,
        .copy_from_single = options.copy_from_single,
    };
}

// A refusal becomes a non-fatal failure and an empty result, because ASSERT macros cannot be used
// in a function that returns a value. The test then goes on with no pairs, so assert a size before
// indexing into the result.
PassResult ran(const std::variant<PassRefusal, PassResult>& outcome) {
    if (const auto* refusal = std::get_if<PassRefusal>(&outcome)) {
        ADD_FAILURE() << "refused: " << refusal->message;
        return {};
    }
    return std::get<PassResult>(outcome);
}

std::string refused(const std::variant<PassRefusal, PassResult>& outcome) {
    if (const auto* refusal = std::get_if<PassRefusal>(&outcome)) return refusal->message;
    ADD_FAILURE() << "the pass ran";
    return {};
}

// skipped counts items left without a name, which are not failures: five items and three names
// give 3, 0, 2.
void expect_counts(const PassResult& r, std::size_t ok, std::size_t fail, std::size_t skipped) {
    EXPECT_EQ(name_list::copied_count(r), ok);
    EXPECT_EQ(name_list::failed_count(r), fail);
    EXPECT_EQ(r.skipped, skipped);
}

// The lines the summary shows, made from the pass's records.
Lines errors_of(const PassResult& r) { return name_list::failure_lines(r.pairs, r.mode); }

std::string big_content(std::size_t size) { return std::string(size, 'x'); }

}  // namespace

TEST(NewNameList, SplitsAtEveryLineBoundaryTrimsAndDropsBlankLines) {
    struct Case {
        const char* name;
        std::string text;
        Lines expected;
    };
    // The control-boundary text is written as adjacent literals because a hex escape swallows the
    // hex digits after it: "\x1cd" would be read as one escape, not as the separator followed by
    // the letter d.
    const Case cases[] = {
        {"empty text", "", {}},
        {"only white space of any kind", " \n\t\r\n\u3000\u00a0\n", {}},
        {"outer white space dropped, inner kept", "  a b \t\n\u3000c\u3000", {"a b", "c"}},
        {"blank lines dropped, order kept", "\n\nz\n\n\ny\n", {"z", "y"}},
        {"CR LF is one boundary, CR and LF alone are one each", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"control boundaries",
         "a\vb\fc\x1c"
         "d\x1d"
         "e\x1e"
         "f",
         {"a", "b", "c", "d", "e", "f"}},
        {"Unicode boundaries", "a\u0085b\u2028c\u2029d", {"a", "b", "c", "d"}},
        {"no-break space inside a name stays", "a\u00a0b", {"a\u00a0b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(name_list::parse_new_names(c.text), c.expected);
    }
}

// Both modes share two checks in a fixed order, names first and items second. The third case
// breaks both rules at once, with an empty text and an empty folder, and must get the message
// about names.
TEST(NameListPass, SharedChecksComeBeforeTheMode) {
    TempFolder source({"a.txt"});
    TempFolder empty;
    struct Case {
        const char* name;
        const std_fs::path& folder;
        std::string new_text;
        bool single;
        std::string message;
    };
    const Case cases[] = {
        {"no new names", source.path(), " \n \n", false, "请先在右侧输入新名称列表。"},
        {"no listed items", empty.path(), "x", false, "当前没有可处理的对象。"},
        {"no new names is reported before no items", empty.path(), "", true, "请先在右侧输入新名称列表。"},
        {"no listed items in the single-source mode", empty.path(), "x", true, "当前没有可处理的对象。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder out;
        EXPECT_EQ(refused(run_pass(request_for(c.folder, out.path(), c.new_text, {.copy_from_single = c.single}))),
                  c.message);
        EXPECT_TRUE(out.names().empty());
    }
}

TEST(NameListPass, PairsItemsWithNamesInOrderAndCompletesExtensions) {
    struct Case {
        const char* name;
        // An initializer_list does not own its strings. Writing the braces inside the table's own
        // declaration keeps them alive as long as the table; a Case built elsewhere and copied in
        // would be left dangling.
        std::initializer_list<std::string> layout;
        std::string new_text;
        TargetKind target;
        Lines copies;
        Lines errors;
    };
    const Case cases[] = {
        {"blank lines and white space do not shift the pairing",
         {"1.txt", "2.txt", "3.txt"},
         "x\n\n   y  \n\n\t z w \n",
         TargetKind::file,
         {"x.txt:1.txt", "y.txt:2.txt", "z w.txt:3.txt"},
         {}},
        {"the item's own extension completes a name without one",
         {"photo1.JPG", "photo2.JPG", "photo3.JPG"},
         "holiday\nholiday.png\nsong.live",
         TargetKind::file,
         {"holiday.JPG:photo1.JPG", "holiday.png:photo2.JPG", "song.live:photo3.JPG"},
         {}},
        {"nothing to append without an extension, nor after a final dot",
         {"1", "2.txt", ".3"},
         "x\ny.\nz",
         TargetKind::file,
         {"x:1", "y.:2.txt", "z:.3"},
         {}},
        {"leading dots are no extension", {"a.txt"}, ".hidden", TargetKind::file, {".hidden.txt:a.txt"}, {}},
        {"folders are copied whole under the name as typed",
         {"d1/", "d1/f.txt", "d1/in/", "d1/in/g.txt", "d2/"},
         "new.v1\nplain",
         TargetKind::dir,
         {"new.v1/", "new.v1/f.txt:f.txt", "new.v1/in/", "new.v1/in/g.txt:g.txt", "plain/"},
         {}},
        {"names differing only in case are one name",
         {"a.txt", "b.txt"},
         "Same\nsame",
         TargetKind::file,
         {"Same.txt:a.txt"},
         {"same.txt：名称列表中重复"}},
        {"names equal after completion are one name",
         {"a.txt", "b.txt"},
         "a\na.txt",
         TargetKind::file,
         {"a.txt:a.txt"},
         {"a.txt：名称列表中重复"}},
        {"an invalid name is reported as typed, without the completed extension",
         {"a.txt", "b.txt", "c.txt"},
         "bad?<?\nok\n..",
         TargetKind::file,
         {"...txt:c.txt", "ok.txt:b.txt"},
         {"bad?<?：名称包含非法字符：<?"}},
        {"an invalid folder name",
         {"d1/", "d2/"},
         "..\nx/y",
         TargetKind::dir,
         {},
         {"..：名称不能为 . 或 ..", "x/y：名称包含非法字符：/"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder source(c.layout);
        TempFolder out;
        const PassResult r = ran(run_pass(request_for(source.path(), out.path(), c.new_text, {.target = c.target})));
        EXPECT_EQ(tree_snapshot(out.path()), c.copies);
        EXPECT_EQ(errors_of(r), c.errors);
        // The cases have as many names as items, so nothing is skipped and a name without an error
        // line must be a copy: three names with one error expect 2, 1, 0.
        expect_counts(r, name_list::parse_new_names(c.new_text).size() - c.errors.size(), c.errors.size(), 0);
    }
}

TEST(NameListPass, CopiesCarryPermissionBitsAndTimes) {
    TempFolder source({"a.txt"});
    TempFolder out;
    ASSERT_EQ(chmod((source / "a.txt").c_str(), 0604), 0);
    // A copy that did not carry the time over would show the present moment, which 400 days of
    // backdating makes impossible to mistake for the source's time.
    const std_fs::file_time_type old_time = std_fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    std_fs::last_write_time(source / "a.txt", old_time);
    ASSERT_EQ(name_list::copied_count(ran(run_pass(request_for(source.path(), out.path(), "b")))), 1u);
    EXPECT_EQ(std_fs::last_write_time(out / "b.txt"), old_time);
    EXPECT_EQ(std_fs::status(out / "b.txt").permissions(), std_fs::status(source / "a.txt").permissions());
}

// A failed pair still reserves its name. "taken" becomes taken.txt and meets the existing file;
// "TAKEN" then fails as a repeat, although the folder lists no TAKEN.txt. Failures do not shift
// the pairing either: "free" still goes to the third item, c.txt.
TEST(NameListPass, ExistingDestinationFailsAndKeepsItsNameTaken) {
    TempFolder source({"a.txt", "b.txt", "c.txt"});
    TempFolder out({"taken.txt"});
    const PassResult r = ran(run_pass(request_for(source.path(), out.path(), "taken\nTAKEN\nfree")));
    expect_counts(r, 1, 2, 0);
    EXPECT_EQ(errors_of(r), (Lines{"taken.txt：输出目录中已存在", "TAKEN.txt：名称列表中重复"}));
    EXPECT_EQ(out.snapshot(), (Lines{"free.txt:c.txt", "taken.txt:taken.txt"}));
}

TEST(NameListPass, AnEntryOfAnyKindTakesTheDestination) {
    TempFolder source({"a.txt", "b.txt", "c.txt"});
    TempFolder out({"folder.txt/"});
    // The link's target does not exist, so a check that follows links would find nothing and treat
    // the name as free; the entry itself has to be looked at.
    std_fs::create_symlink("nowhere", out / "dangling.txt");
    const PassResult r = ran(run_pass(request_for(source.path(), out.path(), "folder\ndangling\nfree")));
    EXPECT_EQ(errors_of(r), (Lines{"folder.txt：输出目录中已存在", "dangling.txt：输出目录中已存在"}));
    EXPECT_EQ(std_fs::read_symlink(out / "dangling.txt"), "nowhere");
}

// Too many names are refused even with partial renaming on, since the sixth would have no item.
// Too few are refused unless the option is set; then three names for five items leave 5 - 3 = 2
// skipped.
TEST(NameListPass, CountsOfNamesAndItems) {
    struct Case {
        const char* name;
        std::string new_text;
        bool partial_rename;
        std::string refusal;  // empty when the pass runs
        std::size_t skipped;
    };
    const Case cases[] = {
        {"more names than items", "a\nb\nc\nd\ne\nf", true, "新名称数量（6）不能多于原对象数量（5）。", 0},
        {"fewer names without partial renaming", "a\nb\nc", false,
         "当前新名称数量少于原对象数量。若只想改前面一部分，请勾选“新名称数量少于原对象时，只改前面对应数量”。", 0},
        {"fewer names with partial renaming", "a\nb\nc", true, "", 2},
        {"equal counts", "a\nb\nc\nd\ne", false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder source({"f1.txt", "f2.txt", "f3.txt", "f4.txt", "f5.txt"});
        TempFolder out;
        const auto outcome =
            run_pass(request_for(source.path(), out.path(), c.new_text, {.partial_rename = c.partial_rename}));
        if (!c.refusal.empty()) {
            EXPECT_EQ(refused(outcome), c.refusal);
            EXPECT_TRUE(out.names().empty());
            continue;
        }
        const PassResult r = ran(outcome);
        const std::size_t n = name_list::parse_new_names(c.new_text).size();
        expect_counts(r, n, 0, c.skipped);
        EXPECT_EQ(out.names().size(), n);
        EXPECT_EQ(out.read("a.txt"), "f1.txt");
        EXPECT_EQ(out.read("c.txt"), "f3.txt");
    }
}

TEST(NameListPass, RepeatingAPassFailsEveryPair) {
    TempFolder source({"a.txt", "b.txt"});
    TempFolder out;
    expect_counts(ran(run_pass(request_for(source.path(), out.path(), "x\ny"))), 2, 0, 0);
    const PassResult again = ran(run_pass(request_for(source.path(), out.path(), "x\ny")));
    expect_counts(again, 0, 2, 0);
    EXPECT_EQ(errors_of(again), (Lines{"x.txt：输出目录中已存在", "y.txt：输出目录中已存在"}));
}

// Files are copied, not moved, so both originals remain. a.txt cannot become b.txt because that
// name is occupied, and c.txt holding "b.txt" shows that b.txt had not been overwritten before its
// own turn.
TEST(NameListPass, OutputFolderEqualToTheSourceFolder) {
    TempFolder source({"a.txt", "b.txt"});
    const PassResult r = ran(run_pass(request_for(source.path(), source.path(), "b\nc")));
    EXPECT_EQ(errors_of(r), (Lines{"b.txt：输出目录中已存在"}));
    EXPECT_EQ(source.snapshot(), (Lines{"a.txt:a.txt", "b.txt:b.txt", "c.txt:b.txt"}));
}

TEST(NameListPass, ItemsMissingFromTheSourceFolderFailAtTheCopy) {
    TempFolder listed({"a.txt", "b.txt"});
    TempFolder other({"b.txt"});
    TempFolder out;
    PassRequest request = request_for(listed.path(), out.path(), "x\ny");
    // The names come from one folder and the copying from another, as if a.txt had disappeared
    // after the load. Its failure does not move the pairing up: "y" still goes to b.txt.
    request.source_folder = other.path();
    const PassResult r = ran(run_pass(request));
    expect_counts(r, 1, 1, 0);
    EXPECT_EQ(errors_of(r),
              (Lines{"x.txt：输出失败：找不到该项目（No such file or directory）: " + (other / "a.txt").string()}));
    EXPECT_EQ(out.snapshot(), (Lines{"y.txt:b.txt"}));
}

TEST(NameListPass, CopyFailingMidwayOnAFullFileSystem) {
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single ? "single source" : "list mode");
        TempFolder source;
        // Declared after source, so it is destroyed first, while the folder holding its mount
        // point still exists.
        SmallMount small(source / "small", 64);
        if (!small.mounted()) GTEST_SKIP() << small.why_unavailable();
        // At 40 KiB a file, the first copy fits and the second runs out of room partway. In the
        // single-source mode both copies come from a.bin.
        source.write("a.bin", big_content(40 * 1024));
        source.write("b.bin", big_content(40 * 1024));
        const PassResult r =
            ran(run_pass(request_for(source.path(), small.path(), "one\ntwo", {.copy_from_single = single})));
        expect_counts(r, 1, 1, 0);
        const std::string failed = single ? "two.bin：复制失败：" : "two.bin：输出失败：";
        EXPECT_EQ(errors_of(r),
                  (Lines{failed + "磁盘空间不足（No space left on device）: " + (small.path() / "two.bin").string()}));
        // What the failed copy wrote stays.
        EXPECT_TRUE(std_fs::exists(small.path() / "two.bin"));
    }
}

TEST(NameListPass, FolderCopyReportsItsFailuresAfterCopyingTheRest) {
    TempFolder source(
        {"d/", "d/a.txt", "d/locked1.txt", "d/locked2.txt", "d/locked3.txt", "d/locked4.txt", "e/", "e/locked.txt"});
    TempFolder out;
    for (const char* p : {"d/locked1.txt", "d/locked2.txt", "d/locked3.txt", "d/locked4.txt", "e/locked.txt"}) {
        ASSERT_EQ(chmod((source / p).c_str(), 0), 0);
    }
    PassRequest request = request_for(source.path(), out.path(), "many\none", {.target = TargetKind::dir});
    PassResult r;
    {
        // Root with the DAC override capability can read files of mode 0, and the copies would
        // then succeed. The block confines the restriction to the pass, which is why r is declared
        // outside it.
        WithoutDacOverride obey_permissions;
        r = ran(run_pass(request));
    }
    expect_counts(r, 0, 2, 0);
    ASSERT_EQ(errors_of(r).size(), 2u);
    // Directory iteration has no specified order, so the check stops at the common start of the
    // path instead of naming the locked file listed first.
    EXPECT_TRUE(errors_of(r)[0].starts_with("many：输出失败：4 个条目复制失败：没有权限（Permission denied）: " +
                                            source.path().string()))
        << errors_of(r)[0];
    // The closing ellipsis stands for failures the line leaves out. A single failure, as in the
    // next check, gets neither a count in front nor an ellipsis.
    EXPECT_TRUE(errors_of(r)[0].ends_with("；……")) << errors_of(r)[0];
    EXPECT_EQ(errors_of(r)[1], "one：输出失败：没有权限（Permission denied）: " + (source / "e/locked.txt").string());
    EXPECT_EQ(tree_snapshot(out.path()), (Lines{"many/", "many/a.txt:a.txt", "one/"}));
    // The record counts every failure and keeps the first few, each with its path and error code.
    const name_list::PairRecord& many = r.pairs[0];
    EXPECT_EQ(many.reason, PairReason::copy_failed);
    EXPECT_EQ(many.copy_failure_count, 4u);
    ASSERT_EQ(many.copy_failures.size(), name_list::kept_copy_failures);
    for (const auto& failure : many.copy_failures) {
        EXPECT_EQ(failure.error, std::errc::permission_denied);
        EXPECT_EQ(failure.path.parent_path(), source / "d");
    }
}

TEST(NameListPass, EveryPairIsRecordedWithItsNamesAndWhatCameOfIt) {
    TempFolder source({"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt"});
    TempFolder out({"taken.txt"});
    const PassRequest request = request_for(source.path(), out.path(), "ok\nbad?\nOK.txt\ntaken\ngone\nplain.md");
    // Removed after the listing was read, so e.txt still has a record and fails when it is copied.
    std_fs::remove(source / "e.txt");
    const PassResult r = ran(run_pass(request));
    struct Expected {
        std::string source_name;
        std::string typed_name;
        std::string final_name;
        PairReason reason;
        std::string verdict_message;
        std::size_t copy_failure_count;
    };
    // The record keeps the completed name even for an invalid one, "bad?.txt". verdict_message is
    // filled for the invalid name; the other outcomes here are told by the reason alone.
    const Expected expected[] = {
        {"a.txt", "ok", "ok.txt", PairReason::none, "", 0},
        {"b.txt", "bad?", "bad?.txt", PairReason::invalid_name, "名称包含非法字符：?", 0},
        {"c.txt", "OK.txt", "OK.txt", PairReason::repeated_in_list, "", 0},
        {"d.txt", "taken", "taken.txt", PairReason::destination_exists, "", 0},
        {"e.txt", "gone", "gone.txt", PairReason::copy_failed, "", 1},
        {"f.txt", "plain.md", "plain.md", PairReason::none, "", 0},
    };
    EXPECT_EQ(r.mode, name_list::CopyMode::list);
    ASSERT_EQ(r.pairs.size(), std::size(expected));
    for (std::size_t i = 0; i < r.pairs.size(); ++i) {
        SCOPED_TRACE(expected[i].source_name);
        const name_list::PairRecord& record = r.pairs[i];
        EXPECT_EQ(record.source_name, expected[i].source_name);
        EXPECT_EQ(record.typed_name, expected[i].typed_name);
        EXPECT_EQ(record.final_name, expected[i].final_name);
        EXPECT_EQ(record.reason, expected[i].reason);
        EXPECT_EQ(record.verdict_message, expected[i].verdict_message);
        EXPECT_EQ(record.copy_failure_count, expected[i].copy_failure_count);
        EXPECT_EQ(record.copy_failures.size(), expected[i].copy_failure_count);
    }
    ASSERT_EQ(r.pairs[4].copy_failures.size(), 1u);
    EXPECT_EQ(r.pairs[4].copy_failures[0].path, source / "e.txt");
    EXPECT_EQ(r.pairs[4].copy_failures[0].error, std::errc::no_such_file_or_directory);
}

// The first listed item is the source for every name, so the other files neither fail nor count as
// skipped: ten files and three names expect 3, 0, 0 even with partial renaming off.
TEST(SingleSourcePass, CopiesTheFirstListedFileOnceForEveryName) {
    struct Case {
        const char* name;
        std::initializer_list<std::string> layout;
        std::string new_text;
        bool partial_rename;
        Lines copies;
    };
    std::string twenty;
    Lines twenty_copies;
    for (int i = 1; i <= 20; ++i) {
        // The last line break leaves an empty piece that the parser drops, so this makes 20 names,
        // not 21.
        twenty += "copy" + std::to_string(i) + "\n";
        twenty_copies.push_back("copy" + std::to_string(i) + ".pdf:report.pdf");
    }
    // The snapshot is ordered by name, not by number: copy10.pdf comes before copy2.pdf.
    std::sort(twenty_copies.begin(), twenty_copies.end());
    const Case cases[] = {
        {"one file and 20 names", {"report.pdf"}, twenty, true, twenty_copies},
        {"ten files and three names, whatever partial renaming says",
         {"f1.txt", "f2.txt", "f3.txt", "f4.txt", "f5.txt", "f6.txt", "f7.txt", "f8.txt", "f9.txt", "f10.txt"},
         "a\nb\nc",
         false,
         {"a.txt:f1.txt", "b.txt:f1.txt", "c.txt:f1.txt"}},
        {"the source's extension completes names without one",
         {"report.pdf"},
         "a\nb.docx",
         true,
         {"a.pdf:report.pdf", "b.docx:report.pdf"}},
        {"a source without extension appends nothing", {"notes"}, "x\ny.md", true, {"x:notes", "y.md:notes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder source(c.layout);
        TempFolder out;
        const auto request = request_for(source.path(), out.path(), c.new_text,
                                         {.partial_rename = c.partial_rename, .copy_from_single = true});
        const PassResult r = ran(run_pass(request));
        expect_counts(r, c.copies.size(), 0, 0);
        EXPECT_EQ(tree_snapshot(out.path()), c.copies);
    }
}

// Existence is checked before the kind, so a vanished folder gets the message about a missing
// source. A missing first file ends the pass; it does not turn to b.txt instead.
TEST(SingleSourcePass, RefusesAVanishedSourceFirstAndFoldersNext) {
    struct Case {
        const char* name;
        std::initializer_list<std::string> layout;
        TargetKind target;
        bool remove_first;
        std::string message;
    };
    const Case cases[] = {
        {"a first file deleted since the load",
         {"a.txt", "b.txt"},
         TargetKind::file,
         true,
         "源对象不存在，无法复制命名。"},
        {"folders are not supported",
         {"d1/", "d2/"},
         TargetKind::dir,
         false,
         "“单个源文件按名称列表批量复制命名”目前仅支持文件。"},
        {"a vanished folder is reported as vanished",
         {"d1/", "d2/"},
         TargetKind::dir,
         true,
         "源对象不存在，无法复制命名。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder source(c.layout);
        TempFolder out;
        const auto request =
            request_for(source.path(), out.path(), "x\ny", {.target = c.target, .copy_from_single = true});
        // remove deletes a file or an empty folder, so the folder layouts above must stay without
        // contents.
        if (c.remove_first) std_fs::remove(source / request.item_names.front());
        EXPECT_EQ(refused(run_pass(request)), c.message);
        EXPECT_TRUE(out.names().empty());
    }
}

// The source's own folder is the output, so "report" meets report.pdf itself. "A" makes A.pdf,
// "a.pdf" then repeats it in another case and "x:y" is invalid; "ok" is still copied after these,
// giving 2 copies and 3 failures.
TEST(SingleSourcePass, FailingNamesAreReportedAndTheRestCopied) {
    TempFolder source({"report.pdf", "zz.txt"});
    const PassResult r = ran(
        run_pass(request_for(source.path(), source.path(), "report\nA\na.pdf\nx:y\nok", {.copy_from_single = true})));
    expect_counts(r, 2, 3, 0);
    EXPECT_EQ(errors_of(r), (Lines{"report.pdf：目标已存在", "a.pdf：名称列表中重复", "x:y：名称包含非法字符：:"}));
    EXPECT_EQ(source.snapshot(),
              (Lines{"A.pdf:report.pdf", "ok.pdf:report.pdf", "report.pdf:report.pdf", "zz.txt:zz.txt"}));
}

TEST(SingleSourcePass, RepeatingAPassFailsEveryName) {
    TempFolder source({"report.pdf"});
    TempFolder out;
    const auto request = request_for(source.path(), out.path(), "report\nb", {.copy_from_single = true});
    expect_counts(ran(run_pass(request)), 2, 0, 0);
    const PassResult again = ran(run_pass(request));
    expect_counts(again, 0, 2, 0);
    EXPECT_EQ(errors_of(again), (Lines{"report.pdf：目标已存在", "b.pdf：目标已存在"}));
}

// Cancelling lets the current pair finish: the second callback turns true once two reports are in,
// so the third pair is not started, and the copies already made stay.
TEST(NameListPass, ACancelledPassStopsAtThePairInProgressAndSaysSo) {
    TempFolder source({"a.txt", "b.txt", "c.txt", "d.txt"});
    TempFolder out;
    std::vector<std::pair<std::size_t, std::size_t>> reported;
    const name_list::PassWatch watch{[&](std::size_t done, std::size_t total) { reported.emplace_back(done, total); },
                                     [&] { return reported.size() >= 2; }};
    const PassRequest request = request_for(source.path(), out.path(), "w\nx\ny\nz");
    const PassResult r = ran(run_pass(request, watch));
    EXPECT_TRUE(r.cancelled);
    // The pairs not reached, y and z, count neither as failed nor as skipped.
    expect_counts(r, 2, 0, 0);
    EXPECT_EQ(out.names(), (Lines{"w.txt", "x.txt"}));
    EXPECT_EQ(reported, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 4}, {2, 4}}));
    const std::string summary = name_list::pass_summary(request, r);
    EXPECT_NE(summary.find("成功 2 个，失败 0 个（已取消）。"), std::string::npos) << summary;
    // No pair failed, yet a cancelled pass is not a success.
    EXPECT_FALSE(name_list::pass_succeeded(r));
}
