// Replays the fuzz target's seed corpus and every input that once failed through the helper program, as
// the window runs it: each must get an answer (a sheet or a reason for the user), never a hang, and each
// regression the answer written down for it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "spreadsheet/sheet_answer.h"
#include "spreadsheet/workbook_reader.h"

extern char** environ;

namespace {

// Far beyond any honest reading of these small files, and still short of the window's own timeout.
constexpr std::chrono::seconds kPatience{30};

struct HelperRun {
    bool finished = false;
    std::string answer;  // "rows N" for a sheet, else the text after "加载Excel失败："
};

// Runs the helper on one file and reads its answer as the window would.
HelperRun run_helper(const std::filesystem::path& file) {
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string helper = READ_WORKBOOK;
    const std::string path = file.string();
    char* argv[] = {const_cast<char*>(helper.c_str()), const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    if (spawned != 0) {
        close(pipe_ends[0]);
        throw std::runtime_error("cannot start " + helper);
    }

    HelperRun run;
    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{pipe_ends[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) == 0) break;
        char buffer[1 << 16];
        const ssize_t count = read(pipe_ends[0], buffer, sizeof buffer);
        if (count <= 0) {
            run.finished = true;
            break;
        }
        output.append(buffer, static_cast<std::size_t>(count));
    }
    close(pipe_ends[0]);
    if (!run.finished) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!run.finished) return run;
    try {
        const workbook::Sheet sheet = workbook::sheet_from_helper(WIFSIGNALED(status), WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::move(output));
        run.answer = "rows " + std::to_string(sheet.rows.size());
    } catch (const workbook::ReadError& e) {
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
     "文件中的 xl/sharedStrings.xml 含有过多的 XML 元素（全部内容合计超过 16000000 个），已停止读取（文件可能已损坏或是恶意构造的）"},
    {"flooded_ignored_elements.xlsx",
     "文件中的 xl/worksheets/sheet1.xml 含有过多的 XML 元素（全部内容合计超过 16000000 个），已停止读取（文件可能已损坏或是恶意构造的）"},
    // Our compound-file reader gives up on the loop at once; freexl reads the cells without it.
    {"looping_directory_chain.xls", "rows 7"},
    // freexl: a heap read through a bad pointer after one changed byte in the shared-string table.
    {"freexl_sst_string_flags.xls", workbook::kHelperCrashedText},
    // freexl: directory entries whose name length is 0xFFFF, which its character conversion reads past a
    // stack buffer for; our compound-file reader refuses them first.
    {"freexl_directory_name_length.xls", "文件已损坏（复合文档目录中的名称无效）"},
    // freexl: a memcpy past a heap buffer while opening (found by AddressSanitizer); here the overflow
    // stays silent and freexl hands back no workbook, which reads as encrypted.
    // freexl: asks for 4 GB while opening; past the helper's 1 GiB the allocation fails and freexl says so.
    {"freexl_allocates_4gb.xls", workbook::kHelperOutOfMemoryText},
    {"freexl_heap_overflow_in_open.xls", "文件已加密（受密码保护），请先取消密码再导入"},
};

}  // namespace

TEST(ReplayThroughHelper, EverySeedGetsAnAnswer) {
    const auto seeds = files_in(SEED_CORPUS);
    ASSERT_FALSE(seeds.empty());
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.string());
        const HelperRun run = run_helper(seed);
        ASSERT_TRUE(run.finished);
        EXPECT_NE(run.answer, workbook::kHelperCrashedText);
        EXPECT_NE(run.answer, workbook::kHelperOutOfMemoryText);
    }
}

TEST(ReplayThroughHelper, EveryRegressionGetsItsAnswer) {
    for (const auto& file : files_in(REGRESSIONS)) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        const auto expected = kRegressions.find(name);
        ASSERT_NE(expected, kRegressions.end()) << "no answer written down for this regression file";
        const HelperRun run = run_helper(file);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.answer, expected->second);
    }
}
