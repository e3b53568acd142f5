/*
 * Checks how the editor's text is matched with the listed items before a pass runs: which name an
 * item gets, which line its row stands beside and whether the pair would fail. pair_editor_text
 * builds a Pairing of lines, names and rows, and the row and line functions turn it into the
 * texts, marks and tones compared here. Editor lines and names are split by different rules, so
 * one line can hold several names. A further test feeds the same text to run_pass, to keep the
 * preview and the pass in agreement.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"
#include "pages/name_list/name_list_pass.h"
#include "pages/name_list/new_name_list.h"
#include "pages/name_list/output_names.h"
#include "pages/name_list/pairing.h"
#include "pages/name_list/pairing_text.h"
#include "tests/support/temp_folder.h"

using engine::TargetKind;
using name_list::Pairing;
using name_list::PairingOptions;
using name_list::PairReason;
using Lines = std::vector<std::string>;

namespace {

// The editor's raw text keeps U+2029 between its blocks.
constexpr const char* block = "\u2029";

std::string blocks(const Lines& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? block : "") + lines[i];
    return text;
}

// The lambda captures the set by value because it is returned inside the options and outlives this
// call's parameter.
PairingOptions options(TargetKind target = TargetKind::file, bool single = false, std::set<std::string> taken = {}) {
    return {.target = target, .copy_from_single = single, .destination_taken = [taken](const std::string& name) {
                return taken.contains(name);
            }};
}

// Loops over rows, not items: spacers and names without an item add rows, while a line naming two
// items puts both in one row.
Lines rows_of(const Pairing& pairing, const Lines& items) {
    Lines rows;
    for (std::size_t r = 0; r < pairing.rows.size(); ++r) rows.push_back(name_list::row_text(pairing, items, r));
    return rows;
}

Lines marks_of(const Pairing& pairing) {
    Lines marks;
    for (std::size_t l = 0; l < pairing.lines.size(); ++l) marks.push_back(name_list::line_mark(pairing, l));
    return marks;
}

Lines typed_names(const Pairing& pairing) {
    Lines names;
    for (const auto& record : pairing.names) names.push_back(record.typed_name);
    return names;
}

}  // namespace

// An editor line is a place on the screen, not a name. Vertical tab, form feed and U+0085 split
// names but stay inside a line, and empty lines are kept so that line indexes match the editor.
TEST(EditorLines, SplitWhereTheEditorStartsALine) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string_view> expected;
    };
    // U+2028 and U+2029 are E2 80 A8 and E2 80 A9 in UTF-8. U+2027 and U+202A share the first two
    // bytes, so the third has to be compared as well, and a text ending after E2 80 must not be
    // read past its end.
    const Case cases[] = {
        {"an empty editor has one line", "", {""}},
        {"blocks", "a\u2029b\u2029", {"a", "b", ""}},
        {"a line separator inside a block", "a\u2028b\u2029c", {"a", "b", "c"}},
        {"boundaries the editor shows inline stay in the line", "a\vb\fc\u0085d", {"a\vb\fc\u0085d"}},
        {"characters sharing the separators' first bytes", "\u2020\u2027\u202a", {"\u2020\u2027\u202a"}},
        {"a text cut inside a sequence", "a\xE2\x80", {"a\xE2\x80"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(name_list::editor_lines(c.text), c.expected);
    }
}

// Going line by line must give the same names in the same order as parsing the whole text, or the
// preview would pair differently from the pass. There are just three items, but names beyond them
// are recorded too, as in the text with seven names.
TEST(Pairing, NamesInLineOrderAreTheNamesThePassPairs) {
    const std::string texts[] = {
        "",
        "\u2029\u2029",
        "x\u2029\u2029  y  \u2029\u2029\t z w ",
        "a\u2028b\u2029c",
        "a\vb\fc\x1c"
        "d\x1d"
        "e\x1e"
        "f\u0085g",
        "\u3000\u2029a\u00a0b\u2029\u2029",
        "a\r\nb\rc\nd",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        const Pairing pairing = name_list::pair_editor_text(text, {"1", "2", "3"}, options());
        EXPECT_EQ(typed_names(pairing), name_list::parse_new_names(text));
    }
}

// A blank line followed by a later name gets an empty spacer row and the skip mark, which keeps
// later rows level with their lines. Blank lines after the last name get neither, so the leftover
// items move up beside them.
TEST(Pairing, RowsStandBesideTheLinesThatNameTheirItems) {
    struct Case {
        const char* name;
        Lines items;
        std::string text;
        PairingOptions options;
        Lines rows;
        Lines marks;
    };
    const Lines abc = {"a.txt", "b.txt", "c.txt"};
    // Marks number the names, not the lines: "x\vy" then "z" gives "1–2" and "3", with the first
    // two items sharing a row.
    const Case cases[] = {
        {"an empty editor leaves every item without a name",
         abc,
         "",
         options(),
         {"a.txt  （未处理）", "b.txt  （未处理）", "c.txt  （未处理）"},
         {""}},
        {"a blank line between names is skipped and gets a spacer",
         abc,
         blocks({"x", "", "y"}),
         options(),
         {"a.txt  →  x.txt", "", "b.txt  →  y.txt", "c.txt  （未处理）"},
         {"1", "跳过", "2"}},
        {"a line of white space is blank",
         abc,
         blocks({"x", " \t\u3000", "y"}),
         options(),
         {"a.txt  →  x.txt", "", "b.txt  →  y.txt", "c.txt  （未处理）"},
         {"1", "跳过", "2"}},
        {"leading blank lines are skipped",
         abc,
         blocks({"", "", "x"}),
         options(),
         {"", "", "a.txt  →  x.txt", "b.txt  （未处理）", "c.txt  （未处理）"},
         {"跳过", "跳过", "1"}},
        {"trailing blank lines move nothing, so the items left stand beside them",
         abc,
         blocks({"x", "", ""}),
         options(),
         {"a.txt  →  x.txt", "b.txt  （未处理）", "c.txt  （未处理）"},
         {"1", "", ""}},
        {"names beyond the items have none",
         {"a.txt"},
         blocks({"x", "", "y"}),
         options(),
         {"a.txt  →  x.txt", "", "（没有对应的项目）  →  y"},
         {"1", "跳过", "2"}},
        {"a line separator starts a line of its own",
         abc,
         "x\u2028y",
         options(),
         {"a.txt  →  x.txt", "b.txt  →  y.txt", "c.txt  （未处理）"},
         {"1", "2"}},
        {"a line holding an inline boundary names two items",
         abc,
         blocks({"x\vy", "z"}),
         options(),
         {"a.txt  →  x.txt；b.txt  →  y.txt", "c.txt  →  z.txt"},
         {"1–2", "3"}},
        {"an extension typed is kept, none is appended to folders or after a final dot",
         {"1", "2.txt", ".3"},
         blocks({"x", "y.", "z.md"}),
         options(),
         {"1  →  x", "2.txt  →  y.", ".3  →  z.md"},
         {"1", "2", "3"}},
        {"folders take the name as typed",
         {"d1", "d2"},
         blocks({"new.v1"}),
         options(TargetKind::dir),
         {"d1  →  new.v1", "d2  （未处理）"},
         {"1"}},
        {"the single source is copied beside every name, the other items stay",
         {"report.pdf", "z.txt"},
         blocks({"a", "", "b.docx"}),
         options(TargetKind::file, true),
         {"report.pdf  →  a.pdf", "", "report.pdf  →  b.docx", "z.txt  （未处理）"},
         {"1", "跳过", "2"}},
        {"the single source without names",
         {"report.pdf", "z.txt"},
         "",
         options(TargetKind::file, true),
         {"report.pdf  （未处理）", "z.txt  （未处理）"},
         {""}},
        {"pairs the pass would refuse say why, as its summary would",
         {"a.txt", "b.txt", "c.txt", "d.txt"},
         blocks({"bad?", "x", "X", "taken"}),
         options(TargetKind::file, false, {"taken.txt"}),
         {"a.txt  →  bad?.txt（将失败：名称包含非法字符：?）", "b.txt  →  x.txt",
          "c.txt  →  X.txt（将失败：名称列表中重复）", "d.txt  →  taken.txt（将失败：输出目录中已存在）"},
         {"1", "2", "3", "4"}},
        {"a taken destination in the single-source mode",
         {"r.pdf"},
         blocks({"taken", "free"}),
         options(TargetKind::file, true, {"taken.pdf"}),
         {"r.pdf  →  taken.pdf（将失败：目标已存在）", "r.pdf  →  free.pdf"},
         {"1", "2"}},
        {"control characters and bytes that are not UTF-8 are shown visibly",
         {"a\nb.txt", "\xff.txt", "c\x7f.txt"},
         blocks({"x\ty"}),
         options(),
         {"a\u240ab.txt  →  x\u2409y.txt", "\ufffd.txt  （未处理）", "c\u2421.txt  （未处理）"},
         {"1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Pairing pairing = name_list::pair_editor_text(c.text, c.items, c.options);
        // row_text takes the items again, and they must be the same list that was paired.
        EXPECT_EQ(rows_of(pairing, c.items), c.rows);
        EXPECT_EQ(marks_of(pairing), c.marks);
    }
}

// Follows one blank line through the indexes: from there on, a name's index is one less than its
// line's index, while row and line indexes stay equal.
TEST(Pairing, ABlankLineTenGivesItemTenTheEleventhLinesName) {
    Lines items;
    Lines lines;
    for (int i = 1; i <= 20; ++i) {
        // Adding 100 and dropping the first digit pads the number to two places: 1 gives 101 and
        // then "01", 20 gives 120 and then "20".
        items.push_back("IMG_" + std::to_string(100 + i).substr(1) + ".jpg");
        lines.push_back(i == 10 ? "" : "新名字" + std::to_string(i));
    }
    const Pairing pairing = name_list::pair_editor_text(blocks(lines), items, options());
    // Item 10 (index 9) takes the name of line 11 (index 10) and its row stands beside that line.
    ASSERT_EQ(pairing.names.size(), 19u);
    EXPECT_EQ(pairing.names[9].source_name, "IMG_10.jpg");
    EXPECT_EQ(pairing.names[9].final_name, "新名字11.jpg");
    // first_name is an index into names: line index 10 starts at name 9, because the blank line
    // contributed none.
    EXPECT_EQ(pairing.lines[10].first_name, 9u);
    EXPECT_EQ(name_list::item_of_row(pairing, 10), 9u);
    EXPECT_EQ(name_list::row_text(pairing, items, 10), "IMG_10.jpg  →  新名字11.jpg");
    // A spacer row belongs to no item, so the answer is empty rather than a neighbouring item.
    EXPECT_EQ(name_list::item_of_row(pairing, 9), std::nullopt);
    EXPECT_EQ(name_list::line_mark(pairing, 9), "跳过");
    EXPECT_EQ(name_list::line_mark(pairing, 10), "10");
    // The last item gets no name; it stands below the editor's last line.
    ASSERT_EQ(pairing.rows.size(), 21u);
    // Twenty lines give rows 0 to 19, so the leftover item lands in row 20.
    EXPECT_EQ(name_list::item_of_row(pairing, 20), 19u);
    EXPECT_EQ(name_list::row_text(pairing, items, 20), "IMG_20.jpg  （未处理）");
}

// An item without a name is marked as unpaired, not as failing, because being left out is no error
// in the preview.
TEST(Pairing, TonesMarkFailuresAndItemsWithoutNames) {
    const Lines items = {"a.txt", "b.txt", "c.txt"};
    const Pairing pairing = name_list::pair_editor_text(blocks({"ok", "bad?"}), items, options());
    using name_list::RowTone;
    EXPECT_EQ(name_list::row_tone(pairing, 0), RowTone::plain);
    EXPECT_EQ(name_list::row_tone(pairing, 1), RowTone::failing);
    EXPECT_EQ(name_list::row_tone(pairing, 2), RowTone::unpaired);
    EXPECT_FALSE(name_list::line_fails(pairing, 0));
    EXPECT_TRUE(name_list::line_fails(pairing, 1));
    // With two names for one item, the second line fails although its name is valid: there is
    // nothing to copy for it.
    const Pairing too_many = name_list::pair_editor_text(blocks({"x", "y"}), {"a.txt"}, options());
    EXPECT_TRUE(name_list::line_fails(too_many, 1));
}

// The page marks a pair as failing exactly when the pass refuses it: the two run the same checks, the page
// against what it read of the output folder.
TEST(Pairing, ThePairsMarkedFailingAreThePairsThePassRefuses) {
    struct Case {
        const char* name;
        Lines text;
        TargetKind target;
        bool single;
    };
    const Case cases[] = {
        {"names of every kind",
         {"ok", "bad?", "Ok", "taken", "ok.txt", "..", "dangling", "TAKEN", "x/y"},
         TargetKind::file,
         false},
        {"folders", {"taken.txt", "d", "D", "..", "new"}, TargetKind::dir, false},
        {"the single source", {"taken", "a", "A.txt", "a:b", "b"}, TargetKind::file, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Nine files and five folders match the longest name list of each kind, so the list-mode
        // requests are not refused for their counts.
        TempFolder source({"f1.txt", "f2.txt", "f3.txt", "f4.txt", "f5.txt", "f6.txt", "f7.txt", "f8.txt", "f9.txt",
                           "d1/", "d2/", "d3/", "d4/", "d5/"});
        TempFolder out({"taken.txt"});
        std::filesystem::create_symlink("nowhere", out / "dangling.txt");
        const Lines items = engine::list_items(source.path(), c.target);
        // Read before the pass runs, since the copies it makes would otherwise show up as taken
        // names. The link has to be in place by now to be included.
        const name_list::OutputNames taken = name_list::OutputNames::read(out.path());
        const Pairing pairing = name_list::pair_editor_text(
            blocks(c.text), items,
            {.target = c.target, .copy_from_single = c.single, .destination_taken = [&](const std::string& n) {
                 return taken.holds(n);
             }});
        const auto outcome = name_list::run_pass({.source_folder = source.path(),
                                                  .output_folder = out.path(),
                                                  .item_names = items,
                                                  .new_names = name_list::parse_new_names(blocks(c.text)),
                                                  .target = c.target,
                                                  .copy_from_single = c.single});
        // Without this check, std::get would throw on a refusal and hide which case was refused.
        ASSERT_TRUE(std::holds_alternative<name_list::PassResult>(outcome));
        const auto& result = std::get<name_list::PassResult>(outcome);
        ASSERT_EQ(result.pairs.size(), pairing.paired);
        for (std::size_t i = 0; i < pairing.paired; ++i) {
            SCOPED_TRACE(pairing.names[i].typed_name);
            EXPECT_EQ(pairing.names[i].source_name, result.pairs[i].source_name);
            EXPECT_EQ(pairing.names[i].final_name, result.pairs[i].final_name);
            EXPECT_EQ(pairing.names[i].reason, result.pairs[i].reason);
            EXPECT_EQ(pairing.names[i].verdict_message, result.pairs[i].verdict_message);
        }
    }
}

// Names are matched exactly, including case and trailing spaces, so "A.txt" is free beside
// "a.txt"; clashes that differ in case are found among the typed names instead. A dangling link
// counts as an entry.
TEST(OutputNames, HoldsTheNamesOfEveryEntryOfTheFolder) {
    TempFolder out({"a.txt", "sub/"});
    std::filesystem::create_symlink("nowhere", out / "dangling");
    const auto names = name_list::OutputNames::read(out.path());
    for (const char* held : {"a.txt", "sub", "dangling"}) EXPECT_TRUE(names.holds(held)) << held;
    for (const char* free : {"b.txt", "A.txt", "a.txt "}) EXPECT_FALSE(names.holds(free)) << free;
    // A folder that is missing, or a path that is a file, yields a set holding no names rather
    // than an error, so the preview can still be built before the output folder exists.
    EXPECT_FALSE(name_list::OutputNames::read(out / "missing").holds("a.txt"));
    EXPECT_FALSE(name_list::OutputNames::read(out / "a.txt").holds("a.txt"));
}
