// The helper program as the window runs it: paths on standard input, one answer per path.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/photo_dates/support/camera_files.h"
#include "tests/support/temp_folder.h"

// Handed on to the helper so that it runs in the test's time zone, on which the expected answers
// depend.
extern char** environ;

namespace {

// What one run left behind. The exit code stays -1 when the helper could not be started or did not
// exit by itself, for instance when a signal ended it.
struct HelperRun {
    int exit_code = -1;
    std::string output;
};

// Runs the helper with `input` on its standard input (from a file, so that no pipe can fill up).
HelperRun run_helper(const TempFolder& dir, const std::string& input, const std::vector<std::string>& args = {}) {
    dir.write("input", input);
    int out[2];
    // Close-on-exec keeps both pipe ends out of the helper; the copy that adddup2 makes as its
    // standard output stays open.
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, (dir / "input").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<char*> argv = {const_cast<char*>(READ_PHOTO_DATES)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, READ_PHOTO_DATES, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own writing end before it reads: while any writer is open, read
    // waits for more instead of reporting the end.
    close(out[1]);
    HelperRun run;
    char buffer[4096];
    // The output is drained before waitpid, since a helper blocked on a full pipe would never
    // exit. When the spawn failed, the loop is skipped.
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
    return run;
}

}  // namespace

TEST(ReadPhotoDates, AnswersEveryPathInOrder) {
    if (const std::string missing = missing_camera_tools(); !missing.empty()) GTEST_SKIP() << missing;
    const TempFolder dir;
    make_camera_files(dir.path(), {{"a.jpg", CameraFileKind::jpeg, {"-DateTimeOriginal=2021:06:01 10:00:00"}},
                                   {"b.jpg", CameraFileKind::jpeg, {}},
                                   {"照片 2.heic", CameraFileKind::heic, {"-CreateDate=2020:01:02 03:04:05"}}});
    const std::string a = (dir / "a.jpg").string();
    const std::string b = (dir / "b.jpg").string();
    const std::string heic = (dir / "照片 2.heic").string();
    // After "ready" comes one line per path. 10:00 local time is 02:00 UTC, second 1'622'512'800;
    // 2020-01-02 03:04:05 is 19:04:05 UTC the day before, second 1'577'905'445. The folder answers
    // "none" without ending the run, and the repeated first path is answered again.
    const std::string expected =
        "ready\nt 1622512800000000000\nnone\nt 1577905445000000000\nnone\nt 1622512800000000000\n";

    // Each path ended by a NUL; the last one may go without.
    const HelperRun batch = run_helper(dir, a + '\0' + b + '\0' + heic + '\0' + dir.path().string() + '\0' + a);
    EXPECT_EQ(batch.exit_code, 0);
    EXPECT_EQ(batch.output, expected);

    // Paths given as arguments must yield the same output as paths on standard input, which is
    // empty here.
    const HelperRun named = run_helper(dir, "", {a, b, heic, dir.path().string(), a});
    EXPECT_EQ(named.exit_code, 0);
    EXPECT_EQ(named.output, expected);

    const HelperRun nothing = run_helper(dir, "");
    EXPECT_EQ(nothing.exit_code, 0);
    EXPECT_EQ(nothing.output, "ready\n");
}

TEST(ReadPhotoDates, HoldsItselfToTheWorkbookHelpersMemoryLimit) {
#if defined(FILE_RENAMER_ADDRESS_SANITIZER)
    GTEST_SKIP() << "built with AddressSanitizer, whose shadow memory the limit would not leave room for";
#endif
    // Unlike run_helper, this test needs the helper alive while it looks at it, so standard input
    // is a pipe held open instead of a file that ends at once.
    int in[2];
    int out[2];
    ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    char* argv[] = {const_cast<char*>(READ_PHOTO_DATES), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, READ_PHOTO_DATES, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent keeps only in[1] and out[0]. With out[1] still open here, the read below would
    // wait for ever if the helper died before its first line.
    close(in[0]);
    close(out[1]);
    // Once it says it is ready, it has set its limits and waits for paths.
    char ready[6] = {};
    ASSERT_EQ(read(out[0], ready, sizeof ready), 6);
    // The kernel shows these limits only while the process exists, so they are read before its
    // input is closed.
    std::ifstream limits("/proc/" + std::to_string(pid) + "/limits");
    std::string line;
    std::string address_space;
    while (std::getline(limits, line)) {
        if (line.starts_with("Max address space")) address_space = line;
    }
    // Closing the last writing end is the end of input that lets the helper finish; waiting for it
    // before this would never return.
    close(in[1]);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // 1'073'741'824 bytes are 1 GiB, 1 << 30.
    EXPECT_NE(address_space.find("1073741824"), std::string::npos) << address_space;
}
