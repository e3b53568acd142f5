#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/outcome_text.h"
#include "engine/path_text.h"
#include "pages/name_list/copy_error_text.h"
#include "pages/name_list/pass_summary.h"

using name_list::PassRequest;
using name_list::PassResult;

namespace {

std::vector<std::string> numbered_errors(int count) {
    std::vector<std::string> errors;
    for (int i = 1; i <= count; ++i) {
        std::string line = std::to_string(i);
        errors.push_back(line.insert(0, 1, 'n').append(".txt：输出目录中已存在"));
    }
    return errors;
}

}  // namespace

TEST(PassSummary, ComposesTheTextOfEachMode) {
    struct Case {
        const char* name;
        bool single;
        PassResult result;
        std::string expected;
    };
    const std::string details_of_two = "\n\n失败详情（部分）：\nn1.txt：输出目录中已存在\nn2.txt：输出目录中已存在";
    const Case cases[] = {
        {"equal counts end right after the failure count",
         false,
         {3, 0, 0, {}},
         "处理完成：输出目录：/out/结果，成功 3 个，失败 0 个。"},
        {"items left without a name",
         false,
         {3, 0, 2, {}},
         "处理完成：输出目录：/out/结果，成功 3 个，失败 0 个，未处理 2 个。"},
        {"failures add the details block",
         false,
         {1, 2, 0, numbered_errors(2)},
         "处理完成：输出目录：/out/结果，成功 1 个，失败 2 个。" + details_of_two},
        {"exactly ten failures show all of them",
         false,
         {0, 10, 0, numbered_errors(10)},
         "处理完成：输出目录：/out/结果，成功 0 个，失败 10 个。" + engine::failure_details_block(numbered_errors(10))},
        {"single source names the source and never the items left",
         true,
         {2, 2, 0, numbered_errors(2)},
         "批量复制命名完成：源文件 first.pdf，输出目录：/out/结果，成功 2 个，失败 2 个。" + details_of_two},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PassRequest request{.source_folder = "/src",
                                  .output_folder = engine::path_from_utf8("/out/结果"),
                                  .item_names = {"first.pdf", "second.pdf"},
                                  .new_names = {"x"},
                                  .copy_from_single = c.single};
        EXPECT_EQ(name_list::pass_summary(request, c.result), c.expected);
    }
}

TEST(PassSummary, OnlyAPassWithoutFailuresSucceeds) {
    struct Case {
        int ok;
        int fail;
        bool succeeded;
    };
    for (const Case& c : {Case{1, 0, true}, Case{1, 1, false}, Case{0, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.ok) + " ok, " + std::to_string(c.fail) + " failed");
        EXPECT_EQ(name_list::pass_succeeded(PassResult{c.ok, c.fail, 0, {}}), c.succeeded);
    }
}

TEST(CopyErrorText, NamesTheFirstFailuresOfAFolderCopyAndCountsThemAll) {
    using engine::fs::CopyFailure;
    const auto denied = std::make_error_code(std::errc::permission_denied);
    const std::vector<CopyFailure> one{{"/s/a", denied}};
    EXPECT_EQ(name_list::describe_copy_failures(one), "Permission denied: /s/a");
    const std::vector<CopyFailure> three{{"/s/a", denied}, {"/s/b", denied}, {"/s/c", denied}};
    EXPECT_EQ(name_list::describe_copy_failures(three),
              "3 个条目复制失败：Permission denied: /s/a；Permission denied: /s/b；Permission denied: /s/c");
    std::vector<CopyFailure> five = three;
    five.push_back({"/s/d", denied});
    five.push_back({"/s/e", denied});
    EXPECT_EQ(name_list::describe_copy_failures(five),
              "5 个条目复制失败：Permission denied: /s/a；Permission denied: /s/b；Permission denied: /s/c；……");
}
