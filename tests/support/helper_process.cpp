/*
 * Starts a child program with its standard output on a pipe, gathers that output until it ends or
 * time runs out, then collects the exit status. Reading comes before waiting because a child
 * facing a full pipe would block and never exit.
 */
#include "tests/support/helper_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

HelperProcessRun run_helper_process(const std::string& helper, const std::filesystem::path& workbook,
                                    std::chrono::milliseconds patience) {
    int pipe_ends[2];
    // The duplicate on standard output loses the close-on-exec flag, so the child keeps that one
    // and neither original end.
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string path = workbook.string();
    char* argv[] = {const_cast<char*>(helper.c_str()), const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, read would never report the end of the output.
    close(pipe_ends[1]);
    if (spawned != 0) {
        close(pipe_ends[0]);
        throw std::runtime_error("cannot start " + helper);
    }

    HelperProcessRun run;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // Counted anew each pass, so steady output cannot stretch the limit: 200 ms into a
        // patience of 500, poll waits at most 300.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{pipe_ends[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) == 0) break;
        char buffer[1 << 16];
        const ssize_t count = read(pipe_ends[0], buffer, sizeof buffer);
        if (count <= 0) {
            run.finished = true;
            break;
        }
        run.output.append(buffer, static_cast<std::size_t>(count));
    }
    close(pipe_ends[0]);
    if (!run.finished) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    run.signalled = WIFSIGNALED(status);
    // A child ended by a signal, SIGKILL above included, has no exit code and gets -1.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
