#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// One line a window process said (see typing_window.h): its first word, the time it gave and the rest.
struct WindowLine {
    std::string kind;
    long long t_ns = 0;
    std::string rest;
};

// A window process of the benchmark, its lines gathered as they come.
class WindowProcess {
public:
    WindowProcess(const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment);
    // Ends the process.
    ~WindowProcess();
    WindowProcess(const WindowProcess&) = delete;
    WindowProcess& operator=(const WindowProcess&) = delete;

    // The first line from index `from` on that `match` accepts, waiting for it up to `limit`; its index
    // is put in `at` when given.
    std::optional<WindowLine> wait_for(const std::function<bool(const WindowLine&)>& match, std::size_t from,
                                       std::chrono::milliseconds limit, std::size_t* at = nullptr);
    // How many lines have come so far.
    std::size_t line_count() const;
    std::vector<WindowLine> lines() const;

private:
    void read_lines(int fd);

    pid_t pid_ = -1;
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<WindowLine> lines_;
    bool ended_ = false;
    std::thread reader_;
};

long long monotonic_ns();
