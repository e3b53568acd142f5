// read_photo_dates [FILE...]: answers with the date taken of each file named, else of each path read
// from standard input (date_answer.h says how). The window reads every date taken in this process, so
// that exiv2 crashing or running away with memory or time on a damaged or hostile file ends the helper,
// never the window, and costs only that one file: the window starts a new helper for the files after it.
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "photo_dates/date_answer.h"
#include "photo_dates/date_taken.h"

namespace {

constexpr int kExitWriteFailed = 74;

// Set here rather than by the launcher, so that they hold however the helper is started. The memory limit
// is the workbook helper's; no honest file needs a second of processor time for its metadata.
constexpr time_t kProcessorSecondsPerFile = 5;

// AddressSanitizer reserves terabytes of address space for its shadow memory before main: a build with it
// is a test build, whose allocations the sanitizer watches itself.
void limit_memory() {
#if !defined(FILE_RENAMER_ADDRESS_SANITIZER)
    constexpr rlim_t kAddressSpaceLimit = rlim_t{1} << 30;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0) return;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur <= kAddressSpaceLimit) return;
    limit.rlim_cur = kAddressSpaceLimit;
    setrlimit(RLIMIT_AS, &limit);
#endif
}

// The profiling timer counts the processor time spent on one file; its signal, which nothing catches,
// ends the process when a file takes more. Each file starts the count afresh.
void allow_processor_time(time_t seconds) {
    itimerval timer{};
    timer.it_value.tv_sec = seconds;
    setitimer(ITIMER_PROF, &timer, nullptr);
}

bool write_all(std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = write(STDOUT_FILENO, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Written before the next file is opened, so that the window always knows which file the helper is at.
bool answer(const photo_dates::DateTakenReader& reader, const std::string& path) {
    allow_processor_time(kProcessorSecondsPerFile);
    const std::optional<std::int64_t> date = reader.read(path);
    allow_processor_time(0);
    return write_all(photo_dates::answer_line(date));
}

}  // namespace

int main(int argc, char** argv) {
    limit_memory();
    const photo_dates::DateTakenReader reader;
    if (!write_all(std::string(photo_dates::ready_line) + "\n")) return kExitWriteFailed;
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            if (!answer(reader, argv[i])) return kExitWriteFailed;
        }
        return 0;
    }
    char* buffer = nullptr;
    std::size_t capacity = 0;
    for (ssize_t n; (n = getdelim(&buffer, &capacity, '\0', stdin)) > 0;) {
        const std::size_t length = static_cast<std::size_t>(n) - (buffer[n - 1] == '\0' ? 1 : 0);
        if (!answer(reader, std::string(buffer, length))) {
            std::free(buffer);
            return kExitWriteFailed;
        }
    }
    std::free(buffer);
    return 0;
}
