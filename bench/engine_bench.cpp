// Measures the engine against the bare system calls it cannot avoid, on a fresh folder of N empty files
// on the file system the tests use; each figure is the median of several interleaved rounds.
// Usage: engine_bench [N...] (default 10000 100000).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_folder.h"
#include "bench/engine_floors.h"
#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"
#include "engine/rename/outcome_text.h"
#include "engine/rename/rename_engine.h"

namespace {

constexpr int rounds = 7;

// Wall-clock time and the process's CPU time (user + system). On a machine shared with other work the CPU
// time is the steadier of the two; both are reported.
struct Sample {
    double wall = 0;
    double cpu = 0;
};

double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Sample measure(const std::function<void()>& work) {
    const double cpu_start = cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    work();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {wall, cpu_seconds() - cpu_start};
}

// Median over the rounds of one operation, taken separately for wall and CPU time.
Sample median(std::vector<Sample> samples) {
    auto middle = [&](double Sample::*field) {
        std::vector<double> values;
        for (const auto& s : samples) values.push_back(s.*field);
        std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
        return values[values.size() / 2];
    };
    return {middle(&Sample::wall), middle(&Sample::cpu)};
}

// Names as a camera, a download folder and a hand-named album would leave them, created in shuffled order
// so the folder's own order is not already the natural one.
std::vector<std::string> initial_names(std::size_t n) {
    std::vector<std::string> names;
    names.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        switch (i % 3) {
            case 0: names.push_back("IMG_" + std::to_string(i) + ".JPG"); break;
            case 1: names.push_back("photo-" + std::to_string(i) + " (copy).jpeg"); break;
            default: names.push_back("旅行照片" + std::to_string(i) + "张.png"); break;
        }
    }
    std::shuffle(names.begin(), names.end(), std::mt19937(12345));
    return names;
}

// New names as the numbering page makes them: a prefix, a zero-padded position, the item's extension.
std::vector<std::string> numbered(const std::vector<std::string>& items, const std::string& prefix) {
    std::vector<std::string> out;
    out.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        char number[24];
        std::snprintf(number, sizeof number, "%06zu", i + 1);
        out.push_back(prefix + number + engine::split_extension(items[i]).second);
    }
    return out;
}

// Each round measures an operation right next to its floor, so the ratio is taken round by round (load
// from other work shifts both alike) and its median reported with the median times.
void print(std::size_t n, const char* what, const std::vector<Sample>& samples, const std::vector<Sample>& floor) {
    std::vector<Sample> ratios;
    for (std::size_t r = 0; r < samples.size(); ++r) {
        ratios.push_back({samples[r].wall / floor[r].wall, samples[r].cpu / floor[r].cpu});
    }
    const Sample m = median(samples);
    const Sample f = median(floor);
    const Sample ratio = median(ratios);
    const double per = 1e6 / static_cast<double>(n);
    std::printf(
        "%8zu  %-38s wall %8.3f us/item (floor %8.3f) ratio %5.2f   cpu %8.3f us/item (floor %8.3f) ratio %5.2f\n", n,
        what, m.wall * per, f.wall * per, ratio.wall, m.cpu * per, f.cpu * per, ratio.cpu);
}

void bench_listing(std::size_t n, const BenchFolder& folder) {
    std::vector<Sample> engine_samples, floor_samples, byte_order_samples;
    for (int r = 0; r < rounds; ++r) {
        std::size_t listed = 0;
        auto engine_run = [&] {
            engine_samples.push_back(measure([&] { listed = engine::list_items(folder.path()).size(); }));
            if (listed != n) throw std::runtime_error("list_items missed entries");
        };
        auto floor_run = [&] { floor_samples.push_back(measure([&] { listed = list_floor(folder.path()).size(); })); };
        // Whichever runs second finds the allocator and caches warmed by the first; alternate.
        if (r % 2 == 0) {
            engine_run();
            floor_run();
        } else {
            floor_run();
            engine_run();
        }
        byte_order_samples.push_back(measure([&] { listed = list_floor_byte_order(folder.path()).size(); }));
    }
    print(n, "list_items (natural sort)", engine_samples, floor_samples);
    print(n, "  for reference: byte-order sort", byte_order_samples, floor_samples);
}

void bench_renames(std::size_t n, const BenchFolder& folder) {
    std::vector<std::string> current = engine::list_items(folder.path());
    std::vector<Sample> strict_samples, suffix_samples, journaled_samples, floor_samples;
    const BenchFolder journals;
    int generation = 0;
    auto next_names = [&] { return numbered(current, "编号" + std::to_string(++generation) + "_"); };
    auto run_engine = [&](engine::ConflictMode mode, const engine::RunOptions& options) {
        const std::vector<std::string> targets = next_names();
        std::vector<engine::RenamePair> pairs;
        pairs.reserve(n);
        for (std::size_t i = 0; i < n; ++i) pairs.push_back({current[i], targets[i]});
        engine::RenameResult result;
        const Sample s = measure([&] {
            result = engine::execute_two_phase_rename(folder.path(), pairs, mode, engine::AutoSuffixMode::space_paren,
                                                      options);
        });
        if (result.ok != static_cast<int>(n))
            throw std::runtime_error("the engine failed items: " + engine::failure_lines(pairs, result).front());
        current = targets;
        return s;
    };
    // What a page hands over: a journal, a progress callback and a cancel check.
    std::size_t reports = 0;
    engine::RunOptions watched;
    watched.journal_dir = journals.path();
    watched.on_progress = [&](const engine::RunProgress&) { ++reports; };
    watched.cancel_requested = [] { return false; };
    for (int r = 0; r < rounds; ++r) {
        strict_samples.push_back(run_engine(engine::ConflictMode::strict, {}));
        const std::vector<std::string> targets = next_names();
        const std::vector<std::string> temporary = temporary_names_for(current);
        floor_samples.push_back(measure([&] { rename_floor(folder.path(), current, temporary, targets); }));
        current = targets;
        suffix_samples.push_back(run_engine(engine::ConflictMode::auto_suffix, {}));
        journaled_samples.push_back(run_engine(engine::ConflictMode::strict, watched));
    }
    print(n, "execute_two_phase_rename strict", strict_samples, floor_samples);
    print(n, "execute_two_phase_rename auto_suffix", suffix_samples, floor_samples);
    print(n, "  strict, journal + progress + cancel", journaled_samples, floor_samples);
}

// A /proc/self/status field in kB.
long status_kb(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long value = -1;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, field, length) == 0) value = std::strtol(line + length + 1, nullptr, 10);
    }
    std::fclose(status);
    return value;
}

// The whole journaled run at a million items, as a page hands it over (journal, progress, cancel check),
// against the two renameat2 per item it cannot avoid, and the memory it takes beyond the caller's pairs:
// the peak resident size is reset once the pairs are built, so the figure is the run's own.
void bench_million(std::size_t n, const BenchFolder& folder) {
    constexpr int million_rounds = 3;
    std::vector<std::string> current = engine::list_items(folder.path());
    const BenchFolder journals;
    std::vector<Sample> run_samples, floor_samples;
    long peak_kb = 0;
    int generation = 0;
    for (int r = 0; r < million_rounds; ++r) {
        std::vector<std::string> targets = numbered(current, "编号" + std::to_string(++generation) + "_");
        std::vector<engine::RenamePair> pairs;
        pairs.reserve(n);
        for (std::size_t i = 0; i < n; ++i) pairs.push_back({current[i], targets[i]});
        // When each phase was first reported, from the start of the run.
        std::vector<std::pair<engine::RunPhase, double>> phases;
        const auto started = std::chrono::steady_clock::now();
        engine::RunOptions watched;
        watched.journal_dir = journals.path();
        watched.on_progress = [&](const engine::RunProgress& p) {
            if (phases.empty() || phases.back().first != p.phase)
                phases.emplace_back(p.phase,
                                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        };
        watched.cancel_requested = [] { return false; };
        if (std::FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", clear);
            std::fclose(clear);
        }
        const long before_kb = status_kb("VmRSS:");
        engine::RenameResult result;
        run_samples.push_back(measure([&] {
            result = engine::execute_two_phase_rename(folder.path(), pairs, engine::ConflictMode::strict,
                                                      engine::AutoSuffixMode::space_paren, watched);
        }));
        peak_kb = std::max(peak_kb, status_kb("VmHWM:") - before_kb);
        std::printf("%8zu    round %d: phases began at", n, r + 1);
        for (const auto& [phase, at] : phases) std::printf(" %.2f s", at);
        std::printf(", run took %.2f s\n", run_samples.back().wall);
        if (result.ok != static_cast<int>(n))
            throw std::runtime_error("the engine failed items: " + engine::failure_lines(pairs, result).front());
        current = targets;
        targets = numbered(current, "编号" + std::to_string(++generation) + "_");
        const std::vector<std::string> temporary = temporary_names_for(current);
        floor_samples.push_back(measure([&] { rename_floor(folder.path(), current, temporary, targets); }));
        current = targets;
    }
    print(n, "journaled run, progress + cancel", run_samples, floor_samples);
    std::printf("%8zu  peak memory beyond the pairs: %.1f MB, %.0f bytes per item\n", n,
                static_cast<double>(peak_kb) / 1024, static_cast<double>(peak_kb) * 1024 / static_cast<double>(n));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::strtoull(argv[i], nullptr, 10));
    if (sizes.empty()) sizes = {10'000, 100'000, 1'000'000};
    try {
        for (std::size_t n : sizes) {
            BenchFolder folder;
            folder.fill(initial_names(n));
            bench_listing(n, folder);
            if (n >= 1'000'000) {
                bench_million(n, folder);
            } else {
                bench_renames(n, folder);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "engine_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
