/*
 * Starts a window process with its standard output on a pipe and turns what it prints into
 * WindowLine records. A reader thread splits the stream into lines and appends them under
 * `mutex_`, while callers wait for a matching line or copy what has come. The end of the stream
 * sets `ended_`, which releases waiters before their time limit.
 */
#include "bench/typing_child.h"

#include <unistd.h>

#include <sstream>

#include "bench/typing_x_session.h"

long long monotonic_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

WindowProcess::WindowProcess(const std::string& program, const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment) {
    int out[2];
    if (pipe(out) != 0) {
        ended_ = true;
        return;
    }
    pid_ = spawn_process(program, arguments, environment, out[1]);
    // While the parent holds this write end, read() can never report the end of the stream.
    // Closing it also makes the reader finish at once when the spawn failed.
    close(out[1]);
    reader_ = std::thread([this, fd = out[0]] { read_lines(fd); });
}

WindowProcess::~WindowProcess() {
    // Must come before the join: the reader sits in read() until the child's end of the pipe
    // closes.
    end_process(pid_);
    if (reader_.joinable()) reader_.join();
}

void WindowProcess::read_lines(int fd) {
    std::string pending;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        pending.append(buffer, static_cast<std::size_t>(n));
        // A read can stop in mid-line, so the part without a newline stays in `pending` for the
        // next read.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::istringstream words(pending.substr(0, end));
            WindowLine line;
            words >> line.kind;
            // "ready" gives a position, not a time.
            if (line.kind != "ready") words >> line.t_ns;
            // "field 12 ab c" gives kind "field", time 12 and rest "ab c"; "load 12" leaves the
            // rest empty.
            std::getline(words >> std::ws, line.rest);
            const std::lock_guard lock(mutex_);
            lines_.push_back(std::move(line));
            arrived_.notify_all();
        }
    }
    close(fd);
    const std::lock_guard lock(mutex_);
    ended_ = true;
    arrived_.notify_all();
}

std::optional<WindowLine> WindowProcess::wait_for(const std::function<bool(const WindowLine&)>& match, std::size_t from,
                                                  std::chrono::milliseconds limit, std::size_t* at) {
    std::unique_lock lock(mutex_);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // `match` runs with `mutex_` held, so it must not call line_count() or lines().
    for (std::size_t next = from;;) {
        for (; next < lines_.size(); ++next) {
            if (!match(lines_[next])) continue;
            if (at) *at = next;
            return lines_[next];
        }
        if (ended_ || arrived_.wait_until(lock, deadline) == std::cv_status::timeout) {
            // Lines that came in just before the timeout or the end are still looked at before
            // giving up.
            if (next == lines_.size()) return std::nullopt;
        }
    }
}

std::size_t WindowProcess::line_count() const {
    const std::lock_guard lock(mutex_);
    return lines_.size();
}

std::vector<WindowLine> WindowProcess::lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
}
