// read_workbook WORKBOOK: reads the first sheet of a workbook and writes it to standard output as an answer
// (sheet_answer.h). The window runs it for every workbook it loads, so that a reader that crashes or runs
// away with memory or time on a damaged or hostile file ends this process, never the window.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <new>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/resource.h>
#endif

#include "spreadsheet/sheet_answer.h"
#include "spreadsheet/workbook_reader.h"

namespace {

constexpr int kExitUsage = 64;
constexpr int kExitWriteFailed = 74;

// Set here rather than by the launcher, so that it holds however the helper is started; a bad_alloc past
// it is reported as running out of memory.
// Unused only in a build under AddressSanitizer, which keeps its own limit.
[[maybe_unused]] constexpr unsigned long long kMemoryLimit = 1ull << 30;

#if defined(_WIN32)
// Windows has no address-space limit; a job object's per-process memory limit makes allocations past it
// fail the same way. The job's handle stays open for the life of the process, which the job then holds.
void limit_memory() {
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job) return;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION info{};
    info.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
    info.ProcessMemoryLimit = static_cast<SIZE_T>(kMemoryLimit);
    if (SetInformationJobObject(job, JobObjectExtendedLimitInformation, &info, sizeof info)) {
        AssignProcessToJobObject(job, GetCurrentProcess());
    }
}
#elif defined(FILE_RENAMER_ADDRESS_SANITIZER)
// AddressSanitizer reserves terabytes of address space for its shadow memory, which an address-space limit
// would refuse at start; its own allocator limit (malloc_limit_mb, set by the test environment) stands in.
void limit_memory() {}
#else
void limit_memory() {
    constexpr rlim_t kAddressSpaceLimit = kMemoryLimit;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0) return;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur <= kAddressSpaceLimit) return;
    limit.rlim_cur = kAddressSpaceLimit;
    setrlimit(RLIMIT_AS, &limit);
}
#endif

bool write_all(const void* data, std::size_t size) { return std::fwrite(data, 1, size, stdout) == size; }

template <typename Write>
int answer(Write write) {
    bool written = true;
    write([&](const void* data, std::size_t size) { written = written && write_all(data, size); });
    return written && std::fflush(stdout) == 0 ? 0 : kExitWriteFailed;
}

int read_and_answer(const std::filesystem::path& path) {
    try {
        const spreadsheet::Sheet sheet = spreadsheet::read_first_sheet(path);
        return answer([&](const spreadsheet::AnswerSink& put) { spreadsheet::write_sheet_answer(sheet, put); });
    } catch (const std::bad_alloc&) {
        return spreadsheet::kExitOutOfMemory;
    } catch (const spreadsheet::ReadError& e) {
        return answer([&](const spreadsheet::AnswerSink& put) { spreadsheet::write_error_answer(e.failure(), put); });
    } catch (const std::exception& e) {
        // A file-system error of the standard library, which the user reads in the system's words.
        const spreadsheet::ReadFailure failure{spreadsheet::ReadFault::other, {e.what()}};
        return answer([&](const spreadsheet::AnswerSink& put) { spreadsheet::write_error_answer(failure, put); });
    }
}

}  // namespace

#if defined(_WIN32)
int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
#else
int main(int argc, char** argv) {
#endif
    limit_memory();
    if (argc != 2) {
        std::fputs("usage: read_workbook WORKBOOK\n", stderr);
        return kExitUsage;
    }
    return read_and_answer(argv[1]);
}
