#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A virtual X server (Xvfb) with a window manager (openbox) on it, started for one benchmark run and
// ended with it; windows on it get focus and frames as on a desktop.
class XSession {
public:
    // Starts both; nothing when a tool is missing or does not come up (`why_not` then says which).
    static std::optional<XSession> start(const std::filesystem::path& work, std::string& why_not);
    ~XSession();
    XSession(XSession&& other) noexcept;
    XSession& operator=(XSession&&) = delete;
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // ":N"
    const std::string& display() const { return display_; }
    // The environment a client of this session starts with: DISPLAY, the XDG folders under `work`.
    std::vector<std::string> client_environment() const;

private:
    XSession() = default;

    std::string display_;
    std::filesystem::path work_;
    pid_t server_ = -1;
    pid_t window_manager_ = -1;
};

// Starts `program` with `arguments` and the environment `environment`; `out_fd`, when it is not -1,
// becomes the child's descriptor `out_target` (its standard output unless said otherwise). Standard error
// goes nowhere. The child's pid, or -1.
pid_t spawn_process(const std::string& program, const std::vector<std::string>& arguments,
                    const std::vector<std::string>& environment, int out_fd = -1, int out_target = 1);
// Ends a process this program started, and reaps it.
void end_process(pid_t pid);
