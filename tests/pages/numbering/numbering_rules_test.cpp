/*
 * Checks the text rules behind the numbering page without touching a folder: reading the two
 * number fields, forming numbered names, cutting the removal text into patterns, applying these to
 * a name, pairing items with new names and wording the summaries. Most tests walk a table and
 * compare exact strings. The rules build on each other: a parsed count and start number feed the
 * pairs, and the pieces of the removal text are the patterns that the name rule then takes out one
 * after the other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pages/numbering/numbering_rules.h"

using namespace numbering;
using engine::TargetKind;

TEST(DigitCount, AcceptsDecimalDigitsOfAnyScriptOnly) {
    struct Case {
        const char* name;
        std::string input;
        DigitCountStatus status;
        std::size_t value;
    };
    // The size limit applies to the value, not to the length of the text: 27 zeros before a 7
    // still give 7, while 256 is too large. Being made of digits is judged over the whole text
    // first, so 400 nines are too large, but the same nines followed by an x are no integer.
    // Characters such as ² and ① look like digits but are not decimal digits, whereas scripts may
    // be mixed within one number.
    const Case cases[] = {
        {"plain", "3", DigitCountStatus::valid, 3},
        {"zero", "0", DigitCountStatus::valid, 0},
        {"leading zeros", "03", DigitCountStatus::valid, 3},
        {"blanks around", " \t4\u3000", DigitCountStatus::valid, 4},
        {"full-width digits", "１２", DigitCountStatus::valid, 12},
        {"arabic-indic digits", "\u0665", DigitCountStatus::valid, 5},
        {"devanagari digits", "\u0967\u0968", DigitCountStatus::valid, 12},
        {"scripts mixed", "\uff11\u0662", DigitCountStatus::valid, 12},
        {"largest that can fit a name", "255", DigitCountStatus::valid, 255},
        {"many leading zeros", "0000000000000000000000000007", DigitCountStatus::valid, 7},
        {"blank", "", DigitCountStatus::not_integer, 0},
        {"blanks only", "  ", DigitCountStatus::not_integer, 0},
        {"sign", "+3", DigitCountStatus::not_integer, 0},
        {"minus", "-3", DigitCountStatus::not_integer, 0},
        {"point", "3.0", DigitCountStatus::not_integer, 0},
        {"inner space", "1 2", DigitCountStatus::not_integer, 0},
        {"superscript", "²", DigitCountStatus::not_integer, 0},
        {"circled digit", "①", DigitCountStatus::not_integer, 0},
        {"letters", "three", DigitCountStatus::not_integer, 0},
        {"wider than a name", "256", DigitCountStatus::too_large, 0},
        {"far beyond any integer", std::string(400, '9'), DigitCountStatus::too_large, 0},
        {"huge but not all digits", std::string(400, '9') + "x", DigitCountStatus::not_integer, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DigitCount count = parse_digit_count(c.input);
        EXPECT_EQ(count.status, c.status);
        // The value is compared for valid input alone; the zeros in the rejected rows are
        // placeholders and promise nothing about what a rejected parse holds.
        if (c.status == DigitCountStatus::valid) {
            EXPECT_EQ(count.value, c.value);
        }
    }
    EXPECT_EQ(digit_count_message(DigitCountStatus::not_integer), "数字位数需为整数。");
    EXPECT_EQ(digit_count_message(DigitCountStatus::too_large), "数字位数不能超过 255。");
}

TEST(StartNumber, AcceptsNonNegativeIntegersInDigitsOfAnyScript) {
    struct Case {
        const char* name;
        std::string input;
        StartNumberStatus status;
        std::uint64_t value;
    };
    // The limit is eighteen nines, far below what 64 bits hold, so 1000000000000000000 is refused
    // although it would fit the type. 18446744073709551616 is 2 to the power of 64 and would wrap
    // to 0 if digits were summed up unchecked; it has to come out as too large instead. Leading
    // zeros do not count towards the limit, even 300 of them.
    const Case cases[] = {
        {"one", "1", StartNumberStatus::valid, 1},
        {"zero", "0", StartNumberStatus::valid, 0},
        {"leading zeros", "0100", StartNumberStatus::valid, 100},
        {"blanks around", "\u3000 25\t", StartNumberStatus::valid, 25},
        {"full-width digits", "１０１", StartNumberStatus::valid, 101},
        {"arabic-indic digits", "\u0661\u0660", StartNumberStatus::valid, 10},
        {"the largest", "999999999999999999", StartNumberStatus::valid, max_start_number},
        {"the largest after many zeros", std::string(300, '0') + "999999999999999999", StartNumberStatus::valid,
         max_start_number},
        {"blank", "", StartNumberStatus::not_integer, 0},
        {"blanks only", " \u3000", StartNumberStatus::not_integer, 0},
        {"negative", "-1", StartNumberStatus::not_integer, 0},
        {"plus sign", "+1", StartNumberStatus::not_integer, 0},
        {"a fraction", "1.5", StartNumberStatus::not_integer, 0},
        {"an exponent", "1e3", StartNumberStatus::not_integer, 0},
        {"thousands separator", "1,000", StartNumberStatus::not_integer, 0},
        {"chinese numeral", "一", StartNumberStatus::not_integer, 0},
        {"circled digit", "①", StartNumberStatus::not_integer, 0},
        {"one past the largest", "1000000000000000000", StartNumberStatus::too_large, 0},
        {"past 64 bits", "18446744073709551616", StartNumberStatus::too_large, 0},
        {"hundreds of digits", std::string(400, '9'), StartNumberStatus::too_large, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StartNumber start = parse_start_number(c.input);
        EXPECT_EQ(start.status, c.status);
        if (c.status == StartNumberStatus::valid) {
            EXPECT_EQ(start.value, c.value);
        }
    }
    EXPECT_EQ(start_number_message(StartNumberStatus::not_integer), "起始编号需为非负整数。");
    EXPECT_EQ(start_number_message(StartNumberStatus::too_large), "起始编号不能超过 999999999999999999。");
}

TEST(NumberText, PadsWithoutEverCutting) {
    // The same width that random renaming shows in its names, such as 0001.
    constexpr std::size_t random_width = 4;
    struct Case {
        const char* name;
        std::uint64_t position;
        bool pad_zero;
        std::size_t digits;
        std::string expected;
    };
    // The digit count is a minimum width: 99 fills a width of 2 exactly, and 120 keeps its third
    // digit. With padding off the count is ignored, so 10 with a count of 5 stays 10. The position
    // 4294967296 is 2 to the power of 32 and would turn into 0 if it passed through a 32-bit type.
    const Case cases[] = {
        {"padded", 1, true, 3, "001"},
        {"count of zero", 7, true, 0, "7"},
        {"count of one", 7, true, 1, "7"},
        {"as long as the count", 99, true, 2, "99"},
        {"longer than the count is not cut", 120, true, 2, "120"},
        {"no padding", 10, false, 5, "10"},
        {"random renaming's width is not a limit", 10001, true, random_width, "10001"},
        {"zero padded", 0, true, 3, "000"},
        {"numbers past 32 bits", 4'294'967'296, true, 3, "4294967296"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(number_text(c.position, c.pad_zero, c.digits), c.expected);
    }
    // At the largest count the text is exactly that many characters long, the last of them being
    // the number itself.
    EXPECT_EQ(number_text(1, true, max_digit_count), std::string(max_digit_count - 1, '0') + "1");
}

TEST(NumberedNewName, KeepsTheFileExtensionAsItStands) {
    struct Case {
        const char* name;
        std::string current;
        TargetKind target;
        std::string prefix;
        std::string expected;
    };
    // The extension starts at the last dot, so archive.tar.gz keeps .gz and loses .tar with the
    // base. A dot at the very start opens no extension, which makes .env a base that is replaced
    // whole. This rule neither trims nor rejects a prefix; that happens later in the rename run,
    // so a check added here would change which message the user gets.
    const Case cases[] = {
        {"extension kept", "a2.txt", TargetKind::file, "x_", "x_001.txt"},
        {"extension case kept", "IMG.JPG", TargetKind::file, "", "001.JPG"},
        {"last extension only", "archive.tar.gz", TargetKind::file, "", "001.gz"},
        {"leading dot is no extension", ".env", TargetKind::file, "p", "p001"},
        {"no extension", "README", TargetKind::file, "", "001"},
        {"folders get no extension", "photos.old", TargetKind::dir, "d", "d001"},
        {"prefix used as typed", "a.txt", TargetKind::file, "  x ", "  x 001.txt"},
        {"illegal prefix kept for the engine to refuse", "a.txt", TargetKind::file, "a:", "a:001.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numbered_new_name(c.current, 1, {c.target, c.prefix, true, 3}), c.expected);
    }
}

TEST(RemovalPatterns, CutOnlyAtTheAsciiComma) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> expected;
    };
    // Either comma cuts, the ASCII one and the full-width one. Trimming comes before empty pieces
    // are dropped, so a piece of blanks vanishes as well. Repeats stay because the patterns are
    // applied in turn, and a second pass with the same pattern can still find something: aabb
    // without ab leaves ab.
    const Case cases[] = {
        {"two patterns", "拷贝, 副本", {"拷贝", "副本"}},
        {"a full-width comma separates as the ASCII one does", "拷贝，副本", {"拷贝", "副本"}},
        {"both kinds mixed, blanks around", " 拷贝 ，副本, 备份 ", {"拷贝", "副本", "备份"}},
        {"pieces trimmed, empty pieces dropped", " ,a ,, \u3000b\t,", {"a", "b"}},
        {"repeats and order kept", "b,a,b", {"b", "a", "b"}},
        {"commas and blanks only", " , ,, ", {}},
        {"blank", "", {}},
        {"inner spaces kept", "a  b", {"a  b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(removal_patterns(c.text), c.expected);
    }
}

TEST(RemovalNewName, RemovesCollapsesAndStrips) {
    struct Case {
        const char* name;
        std::string current;
        TargetKind target;
        std::vector<std::string> patterns;
        std::string expected;
    };
    // For files only the base is changed, in a fixed order: remove the patterns, collapse white
    // space, strip spaces and dots from both ends. 报告 拷贝 副本 first becomes 报告 with three spaces
    // left over at most, then one, then none. Collapsing has to come before stripping: it turns
    // the ideographic spaces around a into plain ones that the strip then removes. A pattern makes
    // one pass, so the ab that closes up in aabb stays. A folder name has no extension and is
    // searched whole, and it may end up empty.
    const Case cases[] = {
        {"case-insensitive, trailing space stripped", "Report Copy.docx", TargetKind::file, {"copy"}, "Report.docx"},
        {"each pattern in turn", "报告 拷贝 副本.docx", TargetKind::file, {"拷贝", "副本"}, "报告.docx"},
        {"full-width comma pattern needs the whole sequence",
         "拷贝副本.txt",
         TargetKind::file,
         {"拷贝，副本"},
         "拷贝副本.txt"},
        {"one pass, no overlap", "aabb.txt", TargetKind::file, {"ab"}, "ab.txt"},
        {"literal characters", "a.*b.txt", TargetKind::file, {".*"}, "ab.txt"},
        {"leading dot of the base stripped", "副本.报告.docx", TargetKind::file, {"副本"}, "报告.docx"},
        {"two spaces collapse without a match", "a  b.txt", TargetKind::file, {}, "a b.txt"},
        {"every kind of white space collapses", "a\t\u00a0\u3000b c.txt", TargetKind::file, {}, "a b c.txt"},
        {"only spaces and dots stripped", "_-a-_.txt", TargetKind::file, {}, "_-a-_.txt"},
        {"white space collapsed before stripping", "\u3000a\u3000.txt", TargetKind::file, {}, "a.txt"},
        {"dots and spaces at both ends", " ..a.. .txt", TargetKind::file, {}, "a.txt"},
        {"extension untouched", "copy.COPY", TargetKind::file, {"copy"}, ".COPY"},
        {"extension never collapsed", "a.t  x", TargetKind::file, {"x"}, "a.t  x"},
        {"whole base removed leaves the extension", "拷贝.txt", TargetKind::file, {"拷贝"}, ".txt"},
        {"folder searched as a whole", "photos copy.old", TargetKind::dir, {"old"}, "photos copy"},
        {"whole folder name removed", "拷贝", TargetKind::dir, {"拷贝"}, ""},
        {"non-ASCII case folding", "ÄRGER Ä.txt", TargetKind::file, {"ä"}, "RGER.txt"},
        {"bytes that are not UTF-8 survive", "a\xff  b.txt", TargetKind::file, {}, "a\xff b.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(removal_new_name(c.current, c.target, c.patterns), c.expected);
    }
}

// The new names of a run, from the start number on.
TEST(NumberingPairs, CountFromTheStartNumber) {
    const std::vector<std::string> items = {"a2.txt", "a10.txt", "b.txt"};
    auto new_names = [](const std::vector<engine::RenamePair>& pairs) {
        std::vector<std::string> names;
        for (const auto& pair : pairs) names.push_back(pair.new_name);
        return names;
    };
    // With no start number given, counting begins at 1.
    EXPECT_EQ(new_names(numbering_pairs(items, {TargetKind::file, "x_", true, 3})),
              (std::vector<std::string>{"x_001.txt", "x_002.txt", "x_003.txt"}));
    EXPECT_EQ(new_names(numbering_pairs(items, {TargetKind::file, "x_", true, 3}, 0)),
              (std::vector<std::string>{"x_000.txt", "x_001.txt", "x_002.txt"}));
    // The digit count still pads, and a number that outgrows it is never cut.
    EXPECT_EQ(new_names(numbering_pairs(items, {TargetKind::file, "", true, 2}, 98)),
              (std::vector<std::string>{"98.txt", "99.txt", "100.txt"}));
    // A single item starting at the limit shows that the largest start number is written out in
    // full, with no digit lost.
    EXPECT_EQ(new_names(numbering_pairs({"d"}, {TargetKind::dir, "", false, 9}, max_start_number)),
              std::vector<std::string>{"999999999999999999"});
}

TEST(Summaries, CountsAndFailureDetails) {
    std::vector<engine::RenamePair> pairs = {{"x", "1"}, {"y", "2"}, {"z", "3"}};
    engine::RenameResult result;
    // Three default items stand for successes. The counts are set by hand because no engine run
    // fills them in here.
    result.items.resize(3);
    result.ok = 3;
    EXPECT_EQ(numbering_summary(pairs, result), "处理完成：成功 3 个，失败 0 个。");
    EXPECT_EQ(removal_summary(pairs, result, 2), "已完成“去除标题中的内容”：成功 3 个，失败 0 个，未变化 2 个。");
    EXPECT_EQ(random_summary(result), "随机重命名完成：成功 3 个，失败 0 个。");

    // Pairs and result items are matched by position, so both grow to five together: the failures
    // 3 and 4 point at a and b in either list.
    pairs.push_back({"a", "x"});
    pairs.push_back({"b", "c"});
    result.items.resize(5);
    result.items[3].reason = engine::Reason::source_missing;
    result.items[4].reason = engine::Reason::target_exists;
    result.items[4].rest = engine::Rest::temporary_name;
    result.texts.push_back(".__tmp_renamer__x");
    // The item refers to its temporary name by a number into the shared texts; 1 leads to the text
    // just added.
    result.items[4].rest_text = 1;
    result.failures = {3, 4};
    result.fail = 2;
    // A missing source is reported by its old name alone, since the new name does not matter to
    // it, while a taken target names both sides.
    EXPECT_EQ(numbering_summary(pairs, result),
              "处理完成：成功 3 个，失败 2 个。\n\n失败详情（部分）：\na：源对象不存在\n"
              "b -> c：目标已存在（仍在临时名称 .__tmp_renamer__x）");
    // This summary receives no pairs and so cannot name the items. It counts those left under a
    // temporary name instead: of the two failures one has that rest, hence the 1.
    EXPECT_EQ(random_summary(result),
              "随机重命名完成：成功 3 个，失败 2 个。\n其中 1 个项目未能恢复原名称，仍在以 "
              ".__tmp_renamer__ 开头的临时名称下。");
}
