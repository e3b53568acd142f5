/*
 * Checks the Chinese text a copy pass reports and the rule for when the pass counts as a success.
 * The pairs are built by hand as PairRecord values, so nothing is copied and no folder is read.
 * They go either into a PassResult, whose counts, mode and flags shape the summary, or straight to
 * the functions that word a single failure. The summary's details block repeats those same failure
 * lines, so a change of wording shows up in the tests of both. The texts are compared whole,
 * punctuation and line breaks included.
 */
#include <gtest/gtest.h>

#include <string>
#include <system_error>
#include <vector>

#include "engine/rename/outcome_text.h"
#include "engine/text/path_text.h"
#include "pages/name_list/copy_error_text.h"
#include "pages/name_list/pair_wording.h"
#include "pages/name_list/pass_summary.h"

using name_list::CopyMode;
using name_list::PairReason;
using name_list::PairRecord;
using name_list::PassRequest;
using name_list::PassResult;

namespace {

// The reason keeps its default, which is what marks a pair as copied rather than failed.
PairRecord copied(const std::string& name) { return {.source_name = "s", .typed_name = name, .final_name = name}; }

PairRecord taken(const std::string& name) {
    return {.source_name = "s", .typed_name = name, .final_name = name, .reason = PairReason::destination_exists};
}

// `ok` pairs copied, then `failed` pairs whose destination n1.txt, n2.txt, ... was taken.
std::vector<PairRecord> records(int ok, int failed) {
    // Copied pairs come first and both name series count from 1: records(1, 2) gives c1.txt,
    // n1.txt, n2.txt.
    std::vector<PairRecord> pairs;
    for (int i = 1; i <= ok; ++i) pairs.push_back(copied("c" + std::to_string(i) + ".txt"));
    for (int i = 1; i <= failed; ++i) pairs.push_back(taken("n" + std::to_string(i) + ".txt"));
    return pairs;
}

std::vector<std::string> taken_lines(int count, const char* reason) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("n" + std::to_string(i) + ".txt：" + reason);
    return lines;
}

}  // namespace

TEST(PassSummary, ComposesTheTextOfEachModeFromTheRecords) {
    struct Case {
        const char* name;
        PassResult result;
        std::string expected;
    };
    // Written out in full, so the heading and line breaks of the details block are pinned here.
    // The cases with ten and twelve failures build their block with engine::failure_details_block
    // instead: they check that the summary hands over all its failure lines, not how that function
    // shortens them.
    const std::string details_of_two = "\n\n失败详情（部分）：\nn1.txt：输出目录中已存在\nn2.txt：输出目录中已存在";
    // The part about unhandled items appears only when skipped is above zero, and the cancelled
    // note follows it inside the same sentence.
    const Case cases[] = {
        {"equal counts end right after the failure count",
         {.pairs = records(3, 0)},
         "处理完成：输出目录：/out/结果，成功 3 个，失败 0 个。"},
        {"items left without a name",
         {.pairs = records(3, 0), .skipped = 2},
         "处理完成：输出目录：/out/结果，成功 3 个，失败 0 个，未处理 2 个。"},
        {"failures add the details block",
         {.pairs = records(1, 2)},
         "处理完成：输出目录：/out/结果，成功 1 个，失败 2 个。" + details_of_two},
        {"exactly ten failures show all of them",
         {.pairs = records(0, 10)},
         "处理完成：输出目录：/out/结果，成功 0 个，失败 10 个。" +
             engine::failure_details_block(taken_lines(10, "输出目录中已存在"))},
        {"more than ten failures say how many are not shown",
         {.pairs = records(0, 12)},
         "处理完成：输出目录：/out/结果，成功 0 个，失败 12 个。" +
             engine::failure_details_block(taken_lines(12, "输出目录中已存在"))},
        {"a cancelled pass says so after its counts",
         {.pairs = records(2, 0), .skipped = 1, .cancelled = true},
         "处理完成：输出目录：/out/结果，成功 2 个，失败 0 个，未处理 1 个（已取消）。"},
        {"single source names the source and words failures its own way",
         {.mode = CopyMode::single_source, .pairs = records(2, 2)},
         "批量复制命名完成：源文件 first.pdf，输出目录：/out/结果，成功 2 个，失败 2 个。\n\n失败详情（部分）：\n"
         "n1.txt：目标已存在\nn2.txt：目标已存在"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // copy_from_single follows the result's mode so that the two agree. The single name in
        // new_names matches none of the pair counts, which shows that the numbers come from the
        // result. Single source takes its file name, first.pdf, from the front of item_names. The
        // output folder has Chinese characters and is therefore converted from UTF-8 explicitly.
        const PassRequest request{.source_folder = "/src",
                                  .output_folder = engine::path_from_utf8("/out/结果"),
                                  .item_names = {"first.pdf", "second.pdf"},
                                  .new_names = {"x"},
                                  .copy_from_single = c.result.mode == CopyMode::single_source};
        EXPECT_EQ(name_list::pass_summary(request, c.result), c.expected);
    }
}

TEST(PassSummary, OnlyAPassThatCopiedFailedNothingAndRanToItsEndSucceeds) {
    struct Case {
        const char* name;
        PassResult result;
        bool succeeded;
    };
    // Success needs at least one copy, no failure and no cancel. The empty result has no failures
    // and still does not succeed, and a cancel outweighs the copy made before it.
    const Case cases[] = {
        {"one copied", {.pairs = records(1, 0)}, true},
        {"one copied, one failed", {.pairs = records(1, 1)}, false},
        {"all failed", {.pairs = records(0, 2)}, false},
        {"nothing copied", {}, false},
        {"cancelled after a copy", {.pairs = records(1, 0), .cancelled = true}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(name_list::pass_succeeded(c.result), c.succeeded);
    }
}

TEST(PairWording, EveryReasonHasTheLineOfEachMode) {
    // make_error_code uses the generic category, whose message is the C library's own text. The
    // English parts expected below are therefore the Linux wording.
    const auto failure = [](const char* path, std::errc error) {
        return engine::fs::CopyFailure{path, std::make_error_code(error)};
    };
    struct Case {
        const char* name;
        PairRecord record;
        std::string list_line;
        std::string single_source_line;
    };
    // The first two cases are named as typed, the others by the final name, as with A and A.txt.
    // The modes differ only for a taken destination and for the words that open a failed copy. A
    // failure count of 1 gives the bare error. A higher count is stated first, then the kept
    // failures are joined by "；". With 5 counted and 3 kept the line ends in "……", while with 2
    // counted and 2 kept nothing follows.
    const Case cases[] = {
        {"an invalid name is named as typed, with the check's verdict",
         {.typed_name = "a:b",
          .final_name = "a:b.txt",
          .reason = PairReason::invalid_name,
          .verdict_message = "名称包含非法字符：:"},
         "a:b：名称包含非法字符：:",
         "a:b：名称包含非法字符：:"},
        {"a name Windows cannot hold is named as typed",
         {.typed_name = "CON", .final_name = "CON.txt", .reason = PairReason::windows_cannot_hold},
         "CON：名称在 Windows 上不可用",
         "CON：名称在 Windows 上不可用"},
        {"a repeat is named by its final name",
         {.typed_name = "A", .final_name = "A.txt", .reason = PairReason::repeated_in_list},
         "A.txt：名称列表中重复",
         "A.txt：名称列表中重复"},
        {"a taken destination",
         {.typed_name = "t", .final_name = "t.txt", .reason = PairReason::destination_exists},
         "t.txt：输出目录中已存在",
         "t.txt：目标已存在"},
        {"a failed copy gives the system's error in Chinese, then the path",
         {.typed_name = "f",
          .final_name = "f.bin",
          .reason = PairReason::copy_failed,
          .copy_failure_count = 1,
          .copy_failures = {failure("/out/f.bin", std::errc::no_space_on_device)}},
         "f.bin：输出失败：磁盘空间不足（No space left on device）: /out/f.bin",
         "f.bin：复制失败：磁盘空间不足（No space left on device）: /out/f.bin"},
        {"an error without a Chinese text keeps the system's",
         {.typed_name = "f",
          .final_name = "f.bin",
          .reason = PairReason::copy_failed,
          .copy_failure_count = 1,
          .copy_failures = {failure("/out/f.bin", std::errc::not_a_directory)}},
         "f.bin：输出失败：Not a directory: /out/f.bin",
         "f.bin：复制失败：Not a directory: /out/f.bin"},
        {"a folder copy counts its failures and names the few it kept",
         {.typed_name = "d",
          .final_name = "d",
          .reason = PairReason::copy_failed,
          .copy_failure_count = 5,
          .copy_failures = {failure("/s/a", std::errc::permission_denied),
                            failure("/s/b", std::errc::permission_denied),
                            failure("/s/c", std::errc::read_only_file_system)}},
         "d：输出失败：5 个条目复制失败：没有权限（Permission denied）: /s/a；没有权限（Permission denied）: "
         "/s/b；磁盘或文件夹为只读（Read-only file system）: /s/c；……",
         "d：复制失败：5 个条目复制失败：没有权限（Permission denied）: /s/a；没有权限（Permission denied）: "
         "/s/b；磁盘或文件夹为只读（Read-only file system）: /s/c；……"},
        {"a folder copy that failed at two entries names both",
         {.typed_name = "d",
          .final_name = "d",
          .reason = PairReason::copy_failed,
          .copy_failure_count = 2,
          .copy_failures = {failure("/s/a", std::errc::permission_denied),
                            failure("/s/b", std::errc::permission_denied)}},
         "d：输出失败：2 个条目复制失败：没有权限（Permission denied）: /s/a；没有权限（Permission denied）: /s/b",
         "d：复制失败：2 个条目复制失败：没有权限（Permission denied）: /s/a；没有权限（Permission denied）: /s/b"},
        {"control characters in a name are shown visibly",
         {.typed_name = "a\tb", .final_name = "a\tb.txt", .reason = PairReason::repeated_in_list},
         "a\u2409b.txt：名称列表中重复",
         "a\u2409b.txt：名称列表中重复"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both modes word the same record, so the mode is the only thing that can make the two
        // lines differ.
        EXPECT_EQ(name_list::failure_line(c.record, CopyMode::list), c.list_line);
        EXPECT_EQ(name_list::failure_line(c.record, CopyMode::single_source), c.single_source_line);
    }
}

TEST(PairWording, OnlyFailedPairsHaveLines) {
    std::vector<PairRecord> pairs = records(2, 1);
    // The order becomes c1.txt, n0.txt, c2.txt, n1.txt. Copied pairs must drop out from between
    // the failed ones, and the failed ones must keep their order.
    pairs.insert(pairs.begin() + 1, taken("n0.txt"));
    EXPECT_EQ(name_list::failure_lines(pairs, CopyMode::list),
              (std::vector<std::string>{"n0.txt：输出目录中已存在", "n1.txt：输出目录中已存在"}));
    // A copied pair has no reason to word, so its text is empty.
    EXPECT_EQ(name_list::reason_text(copied("x"), CopyMode::list), "");
}

TEST(CopyErrorText, DescribesAnErrorInChineseThenThePath) {
    EXPECT_EQ(name_list::describe_error("/s/a", std::make_error_code(std::errc::permission_denied)),
              "没有权限（Permission denied）: /s/a");
    // The path is converted from UTF-8 and must come back as UTF-8, so the Chinese name appears
    // unchanged after the error.
    EXPECT_EQ(name_list::describe_error(engine::path_from_utf8("/s/名字"),
                                        std::make_error_code(std::errc::filename_too_long)),
              "名称过长（File name too long）: /s/名字");
}
