// Built for Linux and for Windows (run under Wine), unlike the rest of the page's tests, which need Linux.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"
#include "pages/name_list/name_list_pass.h"
#include "pages/name_list/new_name_list.h"
#include "pages/name_list/pair_wording.h"
#include "tests/support/temp_folder.h"

using Lines = std::vector<std::string>;

// Windows cannot give an entry these names; Linux can, and there nothing changes.
TEST(NameListPass, NamesWindowsCannotHoldFailOnWindowsOnly) {
    TempFolder source({"1.txt", "2.txt", "3.txt", "4.txt"});
    TempFolder out;
    const name_list::PassRequest request{
        .source_folder = source.path(),
        .output_folder = out.path(),
        .item_names = engine::list_items(source.path()),
        .new_names = name_list::parse_new_names("CON\nnul.log\nend.\n报告"),
    };
    const auto outcome = name_list::run_pass(request);
    ASSERT_TRUE(std::holds_alternative<name_list::PassResult>(outcome));
    const auto& result = std::get<name_list::PassResult>(outcome);
    const Lines errors = name_list::failure_lines(result.pairs, result.mode);
#if defined(_WIN32)
    EXPECT_EQ(errors, (Lines{"CON：名称在 Windows 上不可用", "nul.log：名称在 Windows 上不可用",
                             "end.：名称在 Windows 上不可用"}));
    EXPECT_EQ(out.snapshot(), Lines{"报告.txt:4.txt"});
#else
    EXPECT_EQ(errors, Lines{});
    EXPECT_EQ(out.snapshot(), (Lines{"CON.txt:1.txt", "end.:3.txt", "nul.log:2.txt", "报告.txt:4.txt"}));
#endif
}
