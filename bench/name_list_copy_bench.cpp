// Copies many small files into an output folder three ways in one run and prints the times:
//   bare loop   open, copy_file_range, fchmod, futimens per file: the floor any copy must pay
//   list pass   the Name-list page's list-mode pass (name checks, existence test, exclusive copy)
//   page's way  the same pass as the page runs it: on a worker thread, reporting progress to a dialog that
//               polls it, cancel checked while copying
//   cp loop     one `cp --preserve=mode,timestamps` process per file
// Usage: name_list_copy_bench [file_count=10000] [work_folder=system temp folder]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>

#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"
#include "gui/background_work.h"
#include "pages/name_list/name_list_pass.h"

// posix_spawnp takes the environment explicitly; this hands cp the same one the benchmark runs in,
// PATH included.
extern char** environ;

namespace {

namespace std_fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t file_size = 4096;
constexpr int rounds = 5;

// Five digits is a minimum width: 7 gives file00007, while 123456 keeps all its digits.
std::string numbered(const char* stem, int i) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%05d", stem, i);
    return buffer;
}

void make_sources(const std_fs::path& folder, int count) {
    std_fs::create_directories(folder);
    // The fixed seed gives the same bytes in every run, so two runs copy identical data.
    std::mt19937 random(42);
    std::string content(file_size, '\0');
    for (int i = 0; i < count; ++i) {
        for (auto& c : content) c = static_cast<char>(random());
        // The temporary stream closes at the end of the statement, so each file is flushed before
        // the next one is opened.
        std::ofstream(folder / (numbered("file", i) + ".dat"), std::ios::binary) << content;
    }
}

// Returns false on the first failed step, yet closes whatever was opened. An empty source skips
// the copy loop and still gets its mode and times.
bool bare_copy(const std_fs::path& from, const std_fs::path& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st {};
    bool ok = ::fstat(in, &st) == 0;
    // O_EXCL makes an existing destination a failure, not an overwrite. The mode given here is
    // narrowed by the umask, which is why fchmod sets it again later.
    const int out = ok ? ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777) : -1;
    ok = out >= 0;
    for (off_t done = 0; ok && done < st.st_size;) {
        // One call may copy less than asked. The null offsets let both file positions advance, so
        // after 3,000 of 4,096 bytes the next call asks for the remaining 1,096. A return of 0
        // means the source ended early and counts as failure; otherwise the loop would never end.
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, static_cast<std::size_t>(st.st_size - done), 0);
        ok = n > 0;
        done += n;
    }
    const timespec times[2] = {st.st_atim, st.st_mtim};
    // Times go on after the data, since writing would move the modification time again. futimens
    // expects access time first, then modification time.
    ok = ok && ::fchmod(out, st.st_mode & 07777) == 0 && ::futimens(out, times) == 0;
    // close stands on the left so that it runs even when ok is already false; its own error also
    // fails the copy.
    if (out >= 0) ok = ::close(out) == 0 && ok;
    ::close(in);
    return ok;
}

bool cp_copy(const std_fs::path& from, const std_fs::path& to) {
    const std::string source = from.string();
    const std::string destination = to.string();
    // The pointers lead into the two local strings, which must outlive the spawn. No shell is
    // involved, so spaces in a path need no quoting.
    char* argv[] = {const_cast<char*>("cp"), const_cast<char*>("--preserve=mode,timestamps"),
                    const_cast<char*>(source.c_str()), const_cast<char*>(destination.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so anything but 0 is a failure.
    if (::posix_spawnp(&pid, "cp", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    // Waits for each cp before the next starts, so the processes never overlap. One killed by a
    // signal fails WIFEXITED and counts as a failed copy.
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A failed copy ends the program here, so a time for partly done work cannot reach the table.
double seconds_of(const std::function<bool()>& run) {
    const auto start = Clock::now();
    if (!run()) {
        std::fprintf(stderr, "a copy failed; the figures would be meaningless\n");
        std::exit(1);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The last column divides by the bare loop's time, which makes that row 1.00x. For 10,000 files in
// 0.2 s it prints 200.0 ms and 20.0 us/file.
void report(const char* name, double seconds, int count, double bare) {
    std::printf("%-12s %9.1f ms  %7.1f us/file  %5.2fx bare loop\n", name, seconds * 1e3, seconds * 1e6 / count,
                seconds / bare);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is shown only the program name, so it does not try to read the file count or folder.
    // QApplication keeps a reference to this variable, so it must be declared before the
    // application and outlive it.
    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    QWidget window;
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const std_fs::path base = argc > 2 ? std_fs::path(argv[2]) : std_fs::temp_directory_path();
    // The process id keeps two benchmarks running at once out of each other's folders.
    const std_fs::path work = base / ("name_list_copy_bench_" + std::to_string(::getpid()));
    const std_fs::path source = work / "source";
    make_sources(source, count);

    const auto list_start = Clock::now();
    const std::vector<std::string> items = engine::list_items(source);
    const double list_seconds = std::chrono::duration<double>(Clock::now() - list_start).count();
    std::vector<std::string> new_names;
    // These names carry no extension. The pass receives them as they are, while the bare loop and
    // the cp loop append .dat themselves.
    for (int i = 0; i < count; ++i) new_names.push_back(numbered("new", i));

    // Each round copies into a fresh folder; rounds alternate the contenders so that neither always meets
    // a warmer cache, and each keeps its best round.
    double bare = 1e30;
    // Starting far above any real time lets the first round's figure replace it through std::min.
    double pass = 1e30;
    double page_way = 1e30;
    for (int round = 0; round < rounds; ++round) {
        // Needs a new folder each round, because bare_copy refuses a destination that exists.
        const std_fs::path bare_out = work / ("bare" + std::to_string(round));
        std_fs::create_directories(bare_out);
        bare = std::min(bare, seconds_of([&] {
                            for (int i = 0; i < count; ++i) {
                                if (!bare_copy(source / items[i], bare_out / (new_names[i] + ".dat"))) return false;
                            }
                            return true;
                        }));
        const std_fs::path pass_out = work / ("pass" + std::to_string(round));
        std_fs::create_directories(pass_out);
        // Built before the clock starts, so copying the name vectors into the request is not
        // charged to the pass.
        const name_list::PassRequest request{
            .source_folder = source, .output_folder = pass_out, .item_names = items, .new_names = new_names};
        pass = std::min(pass, seconds_of([&] {
                            const auto outcome = name_list::run_pass(request);
                            const auto* result = std::get_if<name_list::PassResult>(&outcome);
                            // A refused pass holds the other alternative, so get_if gives null. A
                            // pass that ran can still report failed items, hence the check that
                            // all were copied and none failed.
                            return result && name_list::copied_count(*result) == static_cast<std::size_t>(count) &&
                                   name_list::failed_count(*result) == 0;
                        }));
        const std_fs::path page_out = work / ("page" + std::to_string(round));
        std_fs::create_directories(page_out);
        const name_list::PassRequest page_request{
            .source_folder = source, .output_folder = page_out, .item_names = items, .new_names = new_names};
        page_way = std::min(page_way, seconds_of([&] {
                                using Outcome = std::variant<name_list::PassRefusal, name_list::PassResult>;
                                // Same pass as above, but the time also covers handing the work to
                                // the background and getting the outcome back, which is the
                                // overhead being measured.
                                const Outcome outcome =
                                    run_in_background<Outcome>(&window, WorkKind::copying, [&](WorkProgress& progress) {
                                        // The watch connects the pass to the progress object: one
                                        // callback passes counts on, the other asks whether to
                                        // stop. Both hold progress by reference, so they must not
                                        // outlive this lambda.
                                        const name_list::PassWatch watch{
                                            [&](std::size_t done, std::size_t total) { progress.report(done, total); },
                                            [&] { return progress.cancel_requested(); }};
                                        return name_list::run_pass(page_request, watch);
                                    });
                                const auto* result = std::get_if<name_list::PassResult>(&outcome);
                                return result && name_list::copied_count(*result) == static_cast<std::size_t>(count) &&
                                       name_list::failed_count(*result) == 0;
                            }));
        // Deleting happens outside the timed parts, and no more than one round's copies are on
        // disk at a time.
        std_fs::remove_all(bare_out);
        std_fs::remove_all(pass_out);
        std_fs::remove_all(page_out);
    }
    const std_fs::path cp_out = work / "cp";
    std_fs::create_directories(cp_out);
    // Runs once, after the rounds, so its figure is a single sample and not a best of five like
    // the others.
    const double cp = seconds_of([&] {
        for (int i = 0; i < count; ++i) {
            if (!cp_copy(source / items[i], cp_out / (new_names[i] + ".dat"))) return false;
        }
        return true;
    });

    std::printf("%d files of %zu bytes, best of %d rounds (cp loop: one round); listing took %.1f ms\n", count,
                file_size, rounds, list_seconds * 1e3);
    report("bare loop", bare, count, bare);
    report("list pass", pass, count, bare);
    report("page's way", page_way, count, bare);
    // Compares the two best rounds: 0.206 s against 0.200 s prints 3.0%.
    std::printf("the page's way costs %.1f%% over the pass itself\n", (page_way / pass - 1) * 100);
    report("cp loop", cp, count, bare);
    std_fs::remove_all(work);
    return 0;
}
