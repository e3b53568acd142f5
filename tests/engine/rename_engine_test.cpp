/*
 * Runs the rename engine on real temporary folders and compares the error lines, the applied pairs
 * and the folder's final content with what is expected. Most tests are tables of Scenario rows
 * handed to run(), which builds a new folder for each row. The engine checks the whole batch
 * first, then moves the accepted items to temporary names and from there to their final names,
 * which is what lets items exchange names. Rows differ by platform where Windows refuses a name or
 * ignores letter case.
 */
#include "engine/rename/rename_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/rename/outcome_text.h"
#include "tests/engine/support/rename_checks.h"
#include "tests/support/temp_folder.h"

#if defined(_WIN32)
#include <windows.h>

#include "fs/windows_error.h"
#endif

using namespace engine;
namespace std_fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using Applied = std::vector<std::pair<std::string, std::string>>;
using Snapshot = std::vector<std::string>;

// One row of a table: the folder before, the batch, and the outcome expected. Rows are filled by
// position, so the order of the fields matters, and a strict row has to give a suffix form as well
// although no suffix is made.
struct Scenario {
    const char* name;
    // An entry ending in a slash is a folder; any other is a file whose content is its own name.
    // That content identifies the file after it has been renamed.
    Lines layout;
    std::vector<RenamePair> pairs;
    ConflictMode mode;
    AutoSuffixMode form;
    // In the order they are reported, which is not always the order of the pairs: items refused by
    // their own checks come before items blocked by a taken target. With a -> b and b -> bad?, the
    // line for b comes first.
    Lines errors;
    // Current name and the name really given, so a trimmed or suffixed name appears here in its
    // final form.
    Applied applied;
    // The folder afterwards: "name:content" for a file (content = the name it was created under), "name/".
    Snapshot after;
};

// Short names keep the rows readable. The forms differ in one blank: space gives "x (1).txt" and
// plain gives "x(1).txt".
constexpr auto strict = ConflictMode::strict;
constexpr auto auto_suffix = ConflictMode::auto_suffix;
constexpr auto space = AutoSuffixMode::space_paren;
constexpr auto plain = AutoSuffixMode::plain_paren;

// Plays one scenario in a folder of its own, so no row depends on what an earlier one left behind.
// The checks are EXPECTs, so a row that fails still reports its other differences, and the trace
// adds the row's name to each.
void run(const Scenario& s) {
    SCOPED_TRACE(s.name);
    TempFolder dir;
    for (const auto& entry : s.layout) dir.add(entry);
    const Worded result = worded_rename(dir.path(), s.pairs, s.mode, s.form);
    expect_invariants(result, s.pairs.size());
    EXPECT_EQ(result.errors, s.errors);
    EXPECT_EQ(result.applied_pairs, s.applied);
    // The count must agree with the pairs listed as applied; an item whose new name equals its
    // current one counts as well.
    EXPECT_EQ(result.ok, static_cast<int>(s.applied.size()));
    // The lists are compared element by element, so the expected entries have to stand in the
    // snapshot's order. The rows are in byte order, where "x (1).txt" comes before "x.txt" because
    // a blank sorts before a dot.
    EXPECT_EQ(dir.snapshot(), s.after);
}

}  // namespace

TEST(TwoPhaseRename, MainPaths) {
    // In the cycle a -> b -> c -> a, each new name is still in use when the batch starts, so
    // direct renames in turn would meet a taken name; the content shows that each file arrived at
    // the right one. Only new names are trimmed, including the ideographic space U+3000, while a
    // current name is looked up with its blanks. An item already under its new name is no
    // conflict, not even with automatic suffixes, where it could otherwise end as "a (1).txt".
    const Scenario scenarios[] = {
        {"an empty batch touches nothing", {"a.txt"}, {}, strict, space, {}, {}, {"a.txt:a.txt"}},
        {"one file", {"a.txt"}, {{"a.txt", "b.txt"}}, strict, space, {}, {{"a.txt", "b.txt"}}, {"b.txt:a.txt"}},
        {"one folder", {"d/inner.txt"}, {{"d", "e"}}, strict, space, {}, {{"d", "e"}}, {"e/"}},
        {"exchange of two names",
         {"a.txt", "b.txt"},
         {{"a.txt", "b.txt"}, {"b.txt", "a.txt"}},
         strict,
         space,
         {},
         {{"a.txt", "b.txt"}, {"b.txt", "a.txt"}},
         {"a.txt:b.txt", "b.txt:a.txt"}},
        {"cycle of three",
         {"a", "b", "c"},
         {{"a", "b"}, {"b", "c"}, {"c", "a"}},
         strict,
         space,
         {},
         {{"a", "b"}, {"b", "c"}, {"c", "a"}},
         {"a:c", "b:a", "c:b"}},
        {"a file and a folder exchange names",
         {"x.txt", "d/"},
         {{"x.txt", "d"}, {"d", "x.txt"}},
         strict,
         space,
         {},
         {{"x.txt", "d"}, {"d", "x.txt"}},
         {"d:x.txt", "x.txt/"}},
        {"new name equal to the current name",
         {"a.txt"},
         {{"a.txt", "a.txt"}},
         strict,
         space,
         {},
         {{"a.txt", "a.txt"}},
         {"a.txt:a.txt"}},
        {"new name trimmed",
         {"a.txt"},
         {{"a.txt", " \u3000b.txt\t\n"}},
         strict,
         space,
         {},
         {{"a.txt", "b.txt"}},
         {"b.txt:a.txt"}},
        {"trimmed new name equal to the current name",
         {"a.txt"},
         {{"a.txt", "  a.txt "}},
         auto_suffix,
         space,
         {},
         {{"a.txt", "a.txt"}},
         {"a.txt:a.txt"}},
        {"current name used as passed in, blanks and all",
         {" a.txt "},
         {{" a.txt ", "b.txt"}},
         strict,
         space,
         {},
         {{" a.txt ", "b.txt"}},
         {"b.txt: a.txt "}},
        {"chinese names",
         {"旧名.txt"},
         {{"旧名.txt", "新名.txt"}},
         strict,
         space,
         {},
         {{"旧名.txt", "新名.txt"}},
         {"新名.txt:旧名.txt"}},
#if defined(_WIN32)
        // Windows cannot give an entry a name that ends in a dot.
        {"hidden and dotted names",
         {".env", "a..b"},
         {{".env", ".env.bak"}, {"a..b", "..."}},
         strict,
         space,
         {"a..b -> ...：名称在 Windows 上不可用"},
         {{".env", ".env.bak"}},
         {".env.bak:.env", "a..b:a..b"}},
#else
        {"hidden and dotted names",
         {".env", "a..b"},
         {{".env", ".env.bak"}, {"a..b", "..."}},
         strict,
         space,
         {},
         {{".env", ".env.bak"}, {"a..b", "..."}},
         {"...:a..b", ".env.bak:.env"}},
#endif
    };
    for (const auto& s : scenarios) run(s);
}

TEST(TwoPhaseRename, CheckPassFailures) {
    // The rows fix the order of the checks. A repeated current name is reported even when its
    // first use failed, so "gone" given twice is missing once and repeated once. Validity comes
    // before existence, as "gone -> a/b" shows. A new name is reserved only by an accepted item,
    // so the missing "gone" does not keep a.txt from x.txt. Reserved names are compared after
    // trimming and without letter case, which makes " X " a repeat of x on every platform.
    const Scenario scenarios[] = {
        {"a current name given twice",
         {"a.txt"},
         {{"a.txt", "b.txt"}, {"a.txt", "c.txt"}},
         strict,
         space,
         {"a.txt：原名称重复出现在任务中"},
         {{"a.txt", "b.txt"}},
         {"b.txt:a.txt"}},
        {"a current name given twice after a failure",
         {},
         {{"gone", "x"}, {"gone", "y"}},
         strict,
         space,
         {"gone：源对象不存在", "gone：原名称重复出现在任务中"},
         {},
         {}},
#if defined(_WIN32)
        // Windows finds A.txt under a.txt as well, so both pass the check; by the temporary pass the entry has
        // moved.
        {"current names differing in case name one entry",
         {"A.txt"},
         {{"A.txt", "b.txt"}, {"a.txt", "c.txt"}},
         strict,
         space,
         {"a.txt -> c.txt：临时改名失败：" + system_error_text(fs::windows_error(ERROR_FILE_NOT_FOUND))},
         {{"A.txt", "b.txt"}},
         {"b.txt:A.txt"}},
#else
        {"current names differing in case are different",
         {"A.txt"},
         {{"A.txt", "b.txt"}, {"a.txt", "c.txt"}},
         strict,
         space,
         {"a.txt：源对象不存在"},
         {{"A.txt", "b.txt"}},
         {"b.txt:A.txt"}},
#endif
        {"invalid new names, shown trimmed",
         {"a", "b", "c"},
         {{"a", " \u3000 "}, {"b", " .. "}, {"c", " x<y>?.txt "}},
         strict,
         space,
         {"a -> ：名称不能为空", "b -> ..：名称不能为 . 或 ..", "c -> x<y>?.txt：名称包含非法字符：<>?"},
         {},
         {"a:a", "b:b", "c:c"}},
        {"validity is checked before existence",
         {},
         {{"gone", "a/b"}},
         strict,
         space,
         {"gone -> a/b：名称包含非法字符：/"},
         {},
         {}},
        {"a missing entry",
         {"a.txt"},
         {{"gone.txt", "b.txt"}, {"a.txt", "c.txt"}},
         strict,
         space,
         {"gone.txt：源对象不存在"},
         {{"a.txt", "c.txt"}},
         {"c.txt:a.txt"}},
        {"the same new name twice",
         {"a.txt", "b.txt"},
         {{"a.txt", "x.txt"}, {"b.txt", "x.txt"}},
         strict,
         space,
         {"b.txt -> x.txt：目标名称重复"},
         {{"a.txt", "x.txt"}},
         {"b.txt:b.txt", "x.txt:a.txt"}},
        {"new names differing in case",
         {"a", "b"},
         {{"a", "Photo.jpg"}, {"b", "photo.JPG"}},
         strict,
         space,
         {"b -> photo.JPG：目标名称重复"},
         {{"a", "Photo.jpg"}},
         {"Photo.jpg:a", "b:b"}},
        {"only accepted items plan a name",
         {"a.txt"},
         {{"gone", "x.txt"}, {"a.txt", "x.txt"}},
         strict,
         space,
         {"gone：源对象不存在"},
         {{"a.txt", "x.txt"}},
         {"x.txt:a.txt"}},
        {"every later duplicate fails",
         {"a", "b", "c"},
         {{"a", "x"}, {"b", "x"}, {"c", " X "}},
         strict,
         space,
         {"b -> x：目标名称重复", "c -> X：目标名称重复"},
         {{"a", "x"}},
         {"b:b", "c:c", "x:a"}},
    };
    for (const auto& s : scenarios) run(s);
}

// Windows cannot give an entry these names; Linux can. On Windows they fail before anything moves, so the
// item that wanted b.txt, which the refused item would have vacated, is blocked as well.
TEST(TwoPhaseRename, NamesWindowsCannotHoldFailInTheCheckPassOnWindowsOnly) {
    // The first two pairs form a chain, so the fate of b.txt decides that of a.txt.
    const std::vector<RenamePair> pairs = {{"a.txt", "b.txt"}, {"b.txt", "CON"}, {"c.txt", "nul.txt"}, {"d.txt", "x."}};
#if defined(_WIN32)
    // The line for a.txt comes last although its pair is first: it fails only once b.txt is known
    // to stay, after the other three were refused for their own names.
    const Scenario s{"on Windows",
                     {"a.txt", "b.txt", "c.txt", "d.txt"},
                     pairs,
                     strict,
                     space,
                     {"b.txt -> CON：名称在 Windows 上不可用", "c.txt -> nul.txt：名称在 Windows 上不可用",
                      "d.txt -> x.：名称在 Windows 上不可用", "a.txt -> b.txt：目标已存在"},
                     {},
                     {"a.txt:a.txt", "b.txt:b.txt", "c.txt:c.txt", "d.txt:d.txt"}};
#else
    // Here all four names can be used, so b.txt moves away to CON and a.txt can take its place.
    const Scenario s{"elsewhere",
                     {"a.txt", "b.txt", "c.txt", "d.txt"},
                     pairs,
                     strict,
                     space,
                     {},
                     {{"a.txt", "b.txt"}, {"b.txt", "CON"}, {"c.txt", "nul.txt"}, {"d.txt", "x."}},
                     {"CON:b.txt", "b.txt:a.txt", "nul.txt:c.txt", "x.:d.txt"}};
#endif
    run(s);
}

// With strict, a taken target is an error, and an item that cannot move keeps its own name. That
// blocks the item bound for that name too, and so on back along the chain.
TEST(TwoPhaseRename, ExistingTargetsWithStrict) {
    // Where z is held by an entry outside the batch, y cannot leave, so x -> y fails as well and
    // nothing moves. The numbering row carries this through six items: 006.jpg is a folder, so
    // 005.jpg stays, and with it every name down to 000a.jpg. Items that do not depend on the
    // blocked ones go ahead, as the exchange of c and d shows. In a case-sensitive folder only the
    // exact spelling is vacated: Q.txt leaving does not free q.txt.
    const Scenario scenarios[] = {
        {"a file outside the batch holds the new name",
         {"a.txt", "b.txt"},
         {{"a.txt", "b.txt"}},
         strict,
         space,
         {"a.txt -> b.txt：目标已存在"},
         {},
         {"a.txt:a.txt", "b.txt:b.txt"}},
        {"a folder holds the new name",
         {"a.txt", "sub/"},
         {{"a.txt", "sub"}},
         strict,
         space,
         {"a.txt -> sub：目标已存在"},
         {},
         {"a.txt:a.txt", "sub/"}},
        {"the name is vacated by a batch item",
         {"a.txt", "b.txt"},
         {{"a.txt", "b.txt"}, {"b.txt", "c.txt"}},
         strict,
         space,
         {},
         {{"a.txt", "b.txt"}, {"b.txt", "c.txt"}},
         {"b.txt:a.txt", "c.txt:b.txt"}},
        {"a blocked item keeps its name, which blocks the item bound for it",
         {"x", "y", "z"},
         {{"x", "y"}, {"y", "z"}},
         strict,
         space,
         {"x -> y：目标已存在", "y -> z：目标已存在"},
         {},
         {"x:x", "y:y", "z:z"}},
        {"a blocked cycle leaves the rest of the batch alone",
         {"a", "b", "c", "d", "held"},
         {{"a", "b"}, {"b", "held"}, {"c", "d"}, {"d", "c"}},
         strict,
         space,
         {"a -> b：目标已存在", "b -> held：目标已存在"},
         {{"c", "d"}, {"d", "c"}},
         {"a:a", "b:b", "c:d", "d:c", "held:held"}},
        // Numbering with no prefix and three digits shifts every name up by one; the last one meets a folder.
        {"a shifted numbering whose last name is taken renames nothing",
         {"000a.jpg", "001.jpg", "002.jpg", "003.jpg", "004.jpg", "005.jpg", "006.jpg/"},
         {{"000a.jpg", "001.jpg"},
          {"001.jpg", "002.jpg"},
          {"002.jpg", "003.jpg"},
          {"003.jpg", "004.jpg"},
          {"004.jpg", "005.jpg"},
          {"005.jpg", "006.jpg"}},
         strict,
         space,
         {"000a.jpg -> 001.jpg：目标已存在", "001.jpg -> 002.jpg：目标已存在", "002.jpg -> 003.jpg：目标已存在",
          "003.jpg -> 004.jpg：目标已存在", "004.jpg -> 005.jpg：目标已存在", "005.jpg -> 006.jpg：目标已存在"},
         {},
         {"000a.jpg:000a.jpg", "001.jpg:001.jpg", "002.jpg:002.jpg", "003.jpg:003.jpg", "004.jpg:004.jpg",
          "005.jpg:005.jpg", "006.jpg/"}},
// No Windows folder holds two names that differ in case only.
#if !defined(_WIN32)
        {"on a case-sensitive file system a name leaving frees no other spelling",
         {"Q.txt", "q.txt", "b.txt"},
         {{"Q.txt", "a.txt"}, {"b.txt", "q.txt"}},
         strict,
         space,
         {"b.txt -> q.txt：目标已存在"},
         {{"Q.txt", "a.txt"}},
         {"a.txt:Q.txt", "b.txt:b.txt", "q.txt:q.txt"}},
#endif
        {"an item that fails a check keeps its name for the item bound for it",
         {"a", "b"},
         {{"a", "b"}, {"b", "bad?"}},
         strict,
         space,
         {"b -> bad?：名称包含非法字符：?", "a -> b：目标已存在"},
         {},
         {"a:a", "b:b"}},
    };
    for (const auto& s : scenarios) run(s);
}

// With automatic suffixes a taken target is not an error: the item gets the first free number,
// counted from 1. Faults of the item itself, such as an invalid new name, a missing entry or a
// repeated current name, still fail.
TEST(TwoPhaseRename, AutomaticSuffixes) {
    // A number is free when neither an entry that stays nor an earlier item holds the name. In the
    // row with reserved names, b finds x.txt reserved by a and x (1).txt in the folder, so it gets
    // x (2).txt. Then c, bound for X.TXT, gets 1 on a case-sensitive system, where X (1).TXT is a
    // different name from x (1).txt, but 3 on Windows, where 1 and 2 are both held. The number
    // goes before the last dot, except that a leading dot belongs to the base: report (1).final,
    // but .bashrc (1).
    const Scenario scenarios[] = {
        {"the same new name twice, space form",
         {"a.txt", "b.txt"},
         {{"a.txt", "x.txt"}, {"b.txt", "x.txt"}},
         auto_suffix,
         space,
         {},
         {{"a.txt", "x.txt"}, {"b.txt", "x (1).txt"}},
         {"x (1).txt:b.txt", "x.txt:a.txt"}},
        {"the same new name twice, plain form",
         {"a.txt", "b.txt"},
         {{"a.txt", "x.txt"}, {"b.txt", "x.txt"}},
         auto_suffix,
         plain,
         {},
         {{"a.txt", "x.txt"}, {"b.txt", "x(1).txt"}},
         {"x(1).txt:b.txt", "x.txt:a.txt"}},
        {"new names differing in case",
         {"a", "b"},
         {{"a", "Photo.jpg"}, {"b", "photo.JPG"}},
         auto_suffix,
         space,
         {},
         {{"a", "Photo.jpg"}, {"b", "photo (1).JPG"}},
         {"Photo.jpg:a", "photo (1).JPG:b"}},
        {"an entry outside the batch",
         {"a.txt", "x.txt"},
         {{"a.txt", "x.txt"}},
         auto_suffix,
         space,
         {},
         {{"a.txt", "x (1).txt"}},
         {"x (1).txt:a.txt", "x.txt:x.txt"}},
        {"two entries outside the batch",
         {"a.txt", "x.txt", "x (1).txt"},
         {{"a.txt", "x.txt"}},
         auto_suffix,
         space,
         {},
         {{"a.txt", "x (2).txt"}},
         {"x (1).txt:x (1).txt", "x (2).txt:a.txt", "x.txt:x.txt"}},
        {"a name another item vacates gets no suffix",
         {"a.txt", "b.txt"},
         {{"a.txt", "b.txt"}, {"b.txt", "c.txt"}},
         auto_suffix,
         space,
         {},
         {{"a.txt", "b.txt"}, {"b.txt", "c.txt"}},
         {"b.txt:a.txt", "c.txt:b.txt"}},
// No Windows folder holds two names that differ in case only.
#if !defined(_WIN32)
        {"on a case-sensitive file system another spelling is not vacated",
         {"Q.txt", "q.txt", "b.txt"},
         {{"Q.txt", "a.txt"}, {"b.txt", "q.txt"}},
         auto_suffix,
         space,
         {},
         {{"Q.txt", "a.txt"}, {"b.txt", "q (1).txt"}},
         {"a.txt:Q.txt", "q (1).txt:b.txt", "q.txt:q.txt"}},
#endif
        {"a name kept by an item that failed its check gets a suffix",
         {"a", "b"},
         {{"a", "b"}, {"b", "bad?"}},
         auto_suffix,
         space,
         {"b -> bad?：名称包含非法字符：?"},
         {{"a", "b (1)"}},
         {"b (1):a", "b:b"}},
        {"the split applies to folder names",
         {"d/", "report.final/"},
         {{"d", "report.final"}},
         auto_suffix,
         space,
         {},
         {{"d", "report (1).final"}},
         {"report (1).final/", "report.final/"}},
        {"base and extension of the new name, never stacked",
         {"a.docx", "报告.docx", "报告 (1).docx"},
         {{"a.docx", "报告.docx"}},
         auto_suffix,
         space,
         {},
         {{"a.docx", "报告 (2).docx"}},
         {"报告 (1).docx:报告 (1).docx", "报告 (2).docx:a.docx", "报告.docx:报告.docx"}},
#if defined(_WIN32)
        // Windows finds x (1).txt under X (1).TXT as well.
        {"names reserved by earlier items are skipped",
         {"a", "b", "c", "x (1).txt"},
         {{"a", "x.txt"}, {"b", "x.txt"}, {"c", "X.TXT"}},
         auto_suffix,
         space,
         {},
         {{"a", "x.txt"}, {"b", "x (2).txt"}, {"c", "X (3).TXT"}},
         {"X (3).TXT:c", "x (1).txt:x (1).txt", "x (2).txt:b", "x.txt:a"}},
#else
        {"names reserved by earlier items are skipped",
         {"a", "b", "c", "x (1).txt"},
         {{"a", "x.txt"}, {"b", "x.txt"}, {"c", "X.TXT"}},
         auto_suffix,
         space,
         {},
         {{"a", "x.txt"}, {"b", "x (2).txt"}, {"c", "X (1).TXT"}},
         {"X (1).TXT:c", "x (1).txt:x (1).txt", "x (2).txt:b", "x.txt:a"}},
#endif
        {"a name without extension",
         {"a", "x"},
         {{"a", "x"}},
         auto_suffix,
         plain,
         {},
         {{"a", "x(1)"}},
         {"x(1):a", "x:x"}},
        {"a leading dot belongs to the base",
         {"a", ".bashrc"},
         {{"a", ".bashrc"}},
         auto_suffix,
         space,
         {},
         {{"a", ".bashrc (1)"}},
         {".bashrc (1):a", ".bashrc:.bashrc"}},
#if defined(_WIN32)
        // Windows cannot give an entry a name that ends in a dot.
        {"a lone trailing dot is the extension",
         {"b", "a."},
         {{"b", "a."}},
         auto_suffix,
         space,
         {"b -> a.：名称在 Windows 上不可用"},
         {},
         {"a.:a.", "b:b"}},
#else
        {"a lone trailing dot is the extension",
         {"b", "a."},
         {{"b", "a."}},
         auto_suffix,
         space,
         {},
         {{"b", "a (1)."}},
         {"a (1).:b", "a.:a."}},
#endif
        {"duplicates of current names still fail",
         {"a.txt"},
         {{"a.txt", "x.txt"}, {"a.txt", "y.txt"}},
         auto_suffix,
         space,
         {"a.txt：原名称重复出现在任务中"},
         {{"a.txt", "x.txt"}},
         {"x.txt:a.txt"}},
        {"invalid and missing still fail",
         {},
         {{"gone", "x"}, {"a", "?"}},
         auto_suffix,
         space,
         {"gone：源对象不存在", "a -> ?：名称包含非法字符：?"},
         {},
         {}},
    };
    for (const auto& s : scenarios) run(s);
}

// Linux names are bytes; Windows names are UTF-16, where no byte sequence outside UTF-8 names an entry
// (windows_layer_test covers their own odd names, lone surrogates).
#if !defined(_WIN32)
TEST(TwoPhaseRename, NamesAreKeptByteForByte) {
    // Decoding the names for comparison must not merge different ones. If each bad byte were read
    // as the same replacement character, x\xff and x\xfe would count as one target and the second
    // item would fail. In the same way the lone byte C3 must stay apart from the character U+00C3,
    // which UTF-8 writes as the two bytes C3 83. Suffixed names keep the undecodable byte too.
    const Scenario scenarios[] = {
        {"undecodable current and new names",
         {"\xff\xfe.bin", "a.txt"},
         {{"\xff\xfe.bin", "ok.bin"}, {"a.txt", "名\xff.txt"}},
         strict,
         space,
         {},
         {{"\xff\xfe.bin", "ok.bin"}, {"a.txt", "名\xff.txt"}},
         {"ok.bin:\xff\xfe.bin", "名\xff.txt:a.txt"}},
        {"names differing only in undecodable bytes are different",
         {"a", "b"},
         {{"a", "x\xff"}, {"b", "x\xfe"}},
         strict,
         space,
         {},
         {{"a", "x\xff"}, {"b", "x\xfe"}},
         {"x\xfe:b", "x\xff:a"}},
        {"an undecodable byte and the character of the same value",
         {"a", "x\xc3"},
         {{"a", "x\u00c3"}},
         strict,
         space,
         {},
         {{"a", "x\u00c3"}},
         {"x\xc3:x\xc3", "x\u00c3:a"}},
        {"undecodable suffix candidates",
         {"a", "\xff.txt"},
         {{"a", "\xff.txt"}},
         auto_suffix,
         space,
         {},
         {{"a", "\xff (1).txt"}},
         {"\xff (1).txt:a", "\xff.txt:\xff.txt"}},
    };
    for (const auto& s : scenarios) run(s);
}
#endif

// Covers names that could lead a system call to another entry than the one meant: names cut short
// at a NUL, and the two that stand for the folder itself and its parent. In every row a.txt has to
// remain as it was.
TEST(TwoPhaseRename, UnsafeNamesNeverReachOtherEntries) {
    const std::string invalid = message_of(std::errc::invalid_argument);
#if !defined(_WIN32)
    // Moving . or .. to a temporary name fails with this error outside Windows, so the text is
    // needed in that branch alone.
    const std::string busy = message_of(std::errc::device_or_resource_busy);
#endif
    // The length has to be given, because a string built from the literal alone would end at the
    // NUL. It would then read "a.txt", an entry that exists, and the row would test an ordinary
    // rename. The count is 5 + 1 + 1 = 7.
    const std::string with_nul("a.txt\0b", 7);
    // Six bytes, counted the same way; without the length this would be the valid name "b".
    const std::string new_with_nul("b\0.txt", 6);
    // As the lines show them: the NUL as its visible symbol.
    const std::string shown_with_nul = "a.txt\u2400b";
    const std::string shown_new_with_nul = "b\u2400.txt";
    // Outside Windows a new name with a NUL passes the checks, so the file already has its
    // temporary name when the final move fails. The row therefore also tests the way back: a.txt
    // must have its old name again. The rows for . and .. fail one step earlier, at the move to
    // the temporary name.
    const Scenario scenarios[] = {
        {"a current name with a NUL names nothing",
         {"a.txt"},
         {{with_nul, "c.txt"}},
         strict,
         space,
         {shown_with_nul + "：源对象不存在"},
         {},
         {"a.txt:a.txt"}},
#if defined(_WIN32)
        // Windows refuses a NUL, a character below U+0020, before anything moves; ".." names no entry
        // relative to the folder, and "." names the folder, which the native rename refuses to move.
        {"a new name with a NUL is refused",
         {"a.txt"},
         {{"a.txt", new_with_nul}},
         strict,
         space,
         {"a.txt -> " + shown_new_with_nul + "：名称在 Windows 上不可用"},
         {},
         {"a.txt:a.txt"}},
        {"the folder itself is never moved",
         {"a.txt"},
         {{".", "x"}, {"..", "y"}},
         strict,
         space,
         {"..：源对象不存在", ". -> x：临时改名失败：" + invalid},
         {},
         {"a.txt:a.txt"}},
#else
        {"a new name with a NUL is refused and rolled back",
         {"a.txt"},
         {{"a.txt", new_with_nul}},
         strict,
         space,
         {"a.txt -> " + shown_new_with_nul + "：最终改名失败：" + invalid},
         {},
         {"a.txt:a.txt"}},
        {"the folder itself is never moved",
         {"a.txt"},
         {{".", "x"}, {"..", "y"}},
         strict,
         space,
         {". -> x：临时改名失败：" + busy, ".. -> y：临时改名失败：" + busy},
         {},
         {"a.txt:a.txt"}},
#endif
    };
    for (const auto& s : scenarios) run(s);
}

// Joining a folder with an absolute path in std::filesystem drops the folder and leaves the
// absolute path. A current name used that way would reach a file in another folder, so the item
// has to be reported as missing.
TEST(TwoPhaseRename, AnAbsoluteCurrentNameStaysInsideTheFolder) {
    TempFolder dir;
    // A second folder with a real file, so that a lookup leaving the first folder would find
    // something to move.
    TempFolder elsewhere({"victim.txt"});
    const std::string absolute = (elsewhere / "victim.txt").string();
    const Worded result = worded_rename(dir.path(), {{absolute, "stolen.txt"}});
    EXPECT_EQ(result.errors, Lines{absolute + "：源对象不存在"});
    EXPECT_EQ(elsewhere.snapshot(), Snapshot{"victim.txt:victim.txt"});
    // The new name must not have appeared here either, which would show that the file was moved
    // in.
    EXPECT_TRUE(dir.snapshot().empty());
}

TEST(TwoPhaseRename, AFolderThatDoesNotExist) {
    TempFolder dir;
    // Each pair meets a different check: a is missing, the second a is a repeat, the new name of c
    // is empty once trimmed, and d is missing again. The checks need no folder to tell these
    // apart.
    const std::vector<RenamePair> pairs = {{"a", "b"}, {"a", "c"}, {"c", "  "}, {"d", "e"}};
    // No item gets as far as a conflict over its target, so both modes must give the same lines.
    for (const auto mode : {strict, auto_suffix}) {
        const Worded result = worded_rename(dir / "missing", pairs, mode);
        expect_invariants(result, pairs.size());
        EXPECT_EQ(result.errors,
                  (Lines{"a：源对象不存在", "a：原名称重复出现在任务中", "c -> ：名称不能为空", "d：源对象不存在"}));
    }
    // A failed batch must not create the folder it was pointed at.
    EXPECT_FALSE(std_fs::exists(dir / "missing"));
}

// A rename has to act on the link itself. One link is renamed, a dangling one fails as a source,
// and two links stand in the way as targets.
TEST(TwoPhaseRename, LinksAreRenamedNotTheirTargets) {
#if defined(_WIN32)
    // GTEST_SKIP returns from the test, so on Windows the rest is compiled but not run.
    GTEST_SKIP() << "MinGW's std::filesystem makes no symbolic links; WindowsLayer.ABrokenLinkIsListedAsOther "
                    "makes its own";
#endif
    TempFolder dir({"target.txt", "other.txt"});
    // The target is relative and read from the link's own folder, so the link still works after a
    // rename within that folder.
    std_fs::create_symlink("target.txt", dir / "link.txt");
    std_fs::create_symlink("target.txt", dir / "second_link.txt");
    // Nothing called "nowhere" exists, so a check that follows the link sees no entry, while one
    // that looks at the link itself does.
    std_fs::create_symlink("nowhere", dir / "dangling");
    // The last pair is the delicate one: if dangling were taken for a free name, target.txt could
    // replace the link. The third pair does the same with a link whose target exists.
    const Worded result = worded_rename(dir.path(), {{"link.txt", "renamed_link.txt"},
                                                     {"dangling", "x"},
                                                     {"other.txt", "second_link.txt"},
                                                     {"target.txt", "dangling"}});
    expect_invariants(result, 4);
    // A lookup that follows a dangling link finds nothing to rename, yet the link holds its name.
    EXPECT_EQ(result.errors, (Lines{"dangling：源对象不存在", "other.txt -> second_link.txt：目标已存在",
                                    "target.txt -> dangling：目标已存在"}));
    EXPECT_TRUE(std_fs::is_symlink(dir / "renamed_link.txt"));
    // The stored target must be unchanged, which shows that the link was moved and not made anew
    // for another path.
    EXPECT_EQ(std_fs::read_symlink(dir / "renamed_link.txt"), "target.txt");
    // The file behind the renamed link keeps its name and content.
    EXPECT_EQ(dir.read("target.txt"), "target.txt");
    // Still a link, so target.txt did not take its place.
    EXPECT_TRUE(std_fs::is_symlink(dir / "dangling"));
}
