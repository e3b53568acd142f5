// Replays the fuzz target's seed corpus and every input that once failed through the helper program, as
// the window runs it: each must get an answer (a sheet or a reason for the user), never a hang, and each
// regression the answer written down for it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "spreadsheet/sheet_answer.h"
#include "spreadsheet/workbook_reader.h"
#include "tests/support/helper_process.h"
#include "tests/support/sanitizer.h"

namespace {

// Far beyond any honest reading of these small files, and still short of the window's own timeout.
constexpr std::chrono::seconds kPatience{30};

struct HelperRun {
    bool finished = false;
    std::string answer;  // "rows N" for a sheet, else the text after "加载Excel失败："
};

// Runs the helper on one file and reads its answer as the window would.
HelperRun run_helper(const std::filesystem::path& file) {
    HelperProcessRun process = run_helper_process(READ_WORKBOOK, file, kPatience);
    HelperRun run;
    run.finished = process.finished;
    if (!run.finished) return run;
    try {
        const spreadsheet::Sheet sheet =
            spreadsheet::sheet_from_helper(process.signalled, process.exit_code, std::move(process.output));
        run.answer = "rows " + std::to_string(sheet.rows.size());
    } catch (const spreadsheet::ReadError& e) {
        run.answer = e.what();
    }
    return run;
}

std::vector<std::filesystem::path> files_in(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename() != "made") files.push_back(entry.path());
    }
    return files;
}

// Regression file -> the answer it gets. A new regression file needs its row.
const std::map<std::string, std::string> kRegressions = {
    // make_hostile_workbooks.py: each once cost gigabytes or many seconds.
    {"long_shared_string.xlsx", "rows 50000"},
    {"overlong_cell_text.xlsx", "单元格中的文字超过 32767 个字符，文件可能已损坏"},
    {"flooded_relationships.xlsx", "文件中的 xl/workbook.xml 关系过多（超过 65536 个），文件可能已损坏"},
    {"flooded_sheets.xlsx", "工作簿中的工作表过多（超过 65536 个），文件可能已损坏"},
    {"flooded_empty_shared_strings.xlsx",
     "文件中的 xl/sharedStrings.xml 含有过多的 XML 元素（全部内容合计超过 16000000 "
     "个），已停止读取（文件可能已损坏或是恶意构造的）"},
    {"flooded_ignored_elements.xlsx",
     "文件中的 xl/worksheets/sheet1.xml 含有过多的 XML 元素（全部内容合计超过 16000000 "
     "个），已停止读取（文件可能已损坏或是恶意构造的）"},
    // Our compound-file reader gives up on the loop at once; freexl reads the cells without it.
    {"looping_directory_chain.xls", "rows 7"},
    // freexl: a heap read through a bad pointer after one changed byte in the shared-string table.
    {"freexl_sst_string_flags.xls", spreadsheet::kHelperCrashedText},
    // freexl: directory entries whose name length is 0xFFFF, which its character conversion reads past a
    // stack buffer for; our compound-file reader refuses them first.
    {"freexl_directory_name_length.xls", "文件已损坏（复合文档目录中的名称无效）"},
    // freexl: a memcpy past a heap buffer while opening (found by AddressSanitizer); here the overflow
    // stays silent and freexl hands back no workbook, which reads as encrypted.
    // freexl: asks for 4 GB while opening; past the helper's 1 GiB the allocation fails and freexl says so.
    {"freexl_allocates_4gb.xls", spreadsheet::kHelperOutOfMemoryText},
    {"freexl_heap_overflow_in_open.xls", "文件已损坏（工作簿数据无效）"},
};

}  // namespace

TEST(ReplayThroughHelper, EverySeedGetsAnAnswer) {
    const auto seeds = files_in(SEED_CORPUS);
    ASSERT_FALSE(seeds.empty());
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.string());
        const HelperRun run = run_helper(seed);
        ASSERT_TRUE(run.finished);
        EXPECT_NE(run.answer, spreadsheet::kHelperCrashedText);
        EXPECT_NE(run.answer, spreadsheet::kHelperOutOfMemoryText);
    }
}

TEST(ReplayThroughHelper, EveryRegressionGetsItsAnswer) {
    for (const auto& file : files_in(REGRESSIONS)) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        const auto expected = kRegressions.find(name);
        ASSERT_NE(expected, kRegressions.end()) << "no answer written down for this regression file";
        if (built_with_address_sanitizer && expected->second == spreadsheet::kHelperOutOfMemoryText) {
            std::printf("%s: the helper's memory limit is tested in the build without AddressSanitizer\n",
                        name.c_str());
            continue;
        }
        const HelperRun run = run_helper(file);
        ASSERT_TRUE(run.finished);
        // freexl overflows its own buffer on this one; AddressSanitizer catches that and ends the helper,
        // which the window meets as any crash.
        if (built_with_address_sanitizer && name == "freexl_heap_overflow_in_open.xls") {
            EXPECT_EQ(run.answer, spreadsheet::kHelperCrashedText);
            continue;
        }
        EXPECT_EQ(run.answer, expected->second);
    }
}
