#include "bench/typing_x_session.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <utility>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

bool on_path(const std::string& tool) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string all(path);
    for (std::size_t from = 0; from <= all.size();) {
        const std::size_t colon = std::min(all.find(':', from), all.size());
        if (access((all.substr(from, colon - from) + "/" + tool).c_str(), X_OK) == 0) return true;
        from = colon + 1;
    }
    return false;
}

// Polls `ready` every 50 ms until it holds or `limit` has passed: a server and a window manager say
// nothing when they are up, so asking is the only way to know.
template <typename Ready>
bool wait_until(Ready ready, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

bool window_manager_running(const std::string& display) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return false;
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type, &format,
                                          &items, &after, &data) == Success &&
                       items == 1;
    if (data) XFree(data);
    XCloseDisplay(x);
    return found;
}

// Numbers well above those a desktop or another test's server takes first.
constexpr int first_display = 60;

// Whether a server holds display `number`: its lock file, or its socket, which Linux lists in
// /proc/net/unix for the whole network namespace (an abstract socket there is seen by programs whose /tmp,
// and so whose lock files, are not this one's).
bool display_taken(int number) {
    const std::string n = std::to_string(number);
    if (std::filesystem::exists("/tmp/.X" + n + "-lock")) return true;
    std::ifstream sockets("/proc/net/unix");
    const std::string socket = "/tmp/.X11-unix/X" + n;
    for (std::string line; std::getline(sockets, line);) {
        if (line.ends_with(" " + socket) || line.ends_with(" @" + socket)) return true;
    }
    return false;
}

bool server_exited(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == pid; }

// Whether the server on `display` is the one started here: its screen has the size asked for.
bool answers_as_ours(const std::string& display) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return false;
    const bool ours = DisplayWidth(x, DefaultScreen(x)) == 1600 && DisplayHeight(x, DefaultScreen(x)) == 1200;
    XCloseDisplay(x);
    return ours;
}

}  // namespace

pid_t spawn_process(const std::string& program, const std::vector<std::string>& arguments,
                    const std::vector<std::string>& environment, int out_fd, int out_target) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out_fd >= 0) posix_spawn_file_actions_adddup2(&actions, out_fd, out_target);
    // The servers' and the window's chatter would bury the figures (GLib writes its messages to standard
    // output).
    if (out_fd < 0 || out_target != STDOUT_FILENO)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

void end_process(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

std::optional<XSession> XSession::start(const std::filesystem::path& work, std::string& why_not) {
    for (const char* tool : {"Xvfb", "openbox"}) {
        if (!on_path(tool)) {
            why_not = std::string(tool) + " is not installed (scripts/install_deps.sh installs it)";
            return std::nullopt;
        }
    }
    XSession session;
    session.work_ = work;
    for (const char* folder : {"config", "data", "runtime"}) std::filesystem::create_directories(work / folder);
    std::filesystem::permissions(work / "runtime", std::filesystem::perms::owner_all);

    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // A server another program starts on the same number at the same moment takes it from this one, and a
    // window manager that comes while that is sorted out finds nothing: the next number then.
    for (int number = first_display; number < first_display + 40; ++number) {
        if (display_taken(number)) continue;
        session.display_ = ":" + std::to_string(number);
        session.server_ = spawn_process("Xvfb", {session.display_, "-screen", "0", "1600x1200x24", "-nolisten", "tcp"},
                                        {"PATH=" + path});
        bool exited = false;
        const auto up = [&] {
            exited = exited || server_exited(session.server_);
            return exited || answers_as_ours(session.display_);
        };
        if (!wait_until(up, 30s) || exited) {
            if (!exited) end_process(session.server_);
            session.server_ = -1;
            continue;
        }
        session.window_manager_ = spawn_process("openbox", {"--sm-disable"}, session.client_environment());
        if (wait_until([&] { return window_manager_running(session.display_); }, 30s)) return session;
        end_process(session.window_manager_);
        end_process(session.server_);
        session.window_manager_ = -1;
        session.server_ = -1;
    }
    why_not = "Xvfb and openbox did not start";
    return std::nullopt;
}

XSession::XSession(XSession&& other) noexcept
    : display_(std::move(other.display_)),
      work_(std::move(other.work_)),
      server_(std::exchange(other.server_, -1)),
      window_manager_(std::exchange(other.window_manager_, -1)) {}

XSession::~XSession() {
    end_process(window_manager_);
    end_process(server_);
}

std::vector<std::string> XSession::client_environment() const {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        if (entry.starts_with("DISPLAY=") || entry.starts_with("XDG_") || entry.starts_with("QT_")) continue;
        environment.emplace_back(entry);
    }
    environment.push_back("DISPLAY=" + display_);
    environment.push_back("XDG_CONFIG_HOME=" + (work_ / "config").string());
    environment.push_back("XDG_DATA_HOME=" + (work_ / "data").string());
    environment.push_back("XDG_RUNTIME_DIR=" + (work_ / "runtime").string());
    return environment;
}
