/*
 * Starts a program with posix_spawn, gathers its output through a pipe or sends it to /dev/null,
 * and waits for it to end. Output is read before waitpid, as a child facing a full pipe would
 * block and not exit. The result keeps its defaults, started false and exit code -1, until the
 * spawn and the wait have succeeded.
 */
#include "tests/engine/support/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>

extern char** environ;

namespace {

// The program's path: searched on PATH and then in the system folders, where the tools this runs live
// and which an ordinary user's PATH often leaves out.
std::string find_program(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    std::string folders = getenv("PATH") ? getenv("PATH") : "";
    folders += ":/usr/sbin:/sbin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        // After the last colon find gives npos, which min turns into the end of the string, so the
        // last folder is tried too and the next start ends the loop.
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = folders.substr(start, end - start) + "/" + name;
        if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return name;
}

}  // namespace

ProgramRun run_program(const std::vector<std::string>& argv, ProgramOutput output) {
    ProgramRun run;
    int pipe_fds[2] = {-1, -1};
    // Close-on-exec keeps the pipe's own ends out of the child; the copies that dup2 makes on
    // descriptors 1 and 2 stay open.
    if (output == ProgramOutput::captured && pipe2(pipe_fds, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output == ProgramOutput::captured) {
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const std::string program = find_program(argv.front());
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output == ProgramOutput::captured) {
        // While the parent held this write end, read would not report the end of the output.
        close(pipe_fds[1]);
        if (spawned == 0) {
            std::array<char, 4096> buffer{};
            ssize_t got = 0;
            while ((got = read(pipe_fds[0], buffer.data(), buffer.size())) > 0) {
                run.output.append(buffer.data(), static_cast<std::size_t>(got));
            }
        }
        close(pipe_fds[0]);
    }
    if (spawned != 0) return run;
    run.started = true;
    int status = 0;
    // A program ended by a signal keeps exit code -1.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
    return run;
}
