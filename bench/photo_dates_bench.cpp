// Times reading dates taken through the helper program read_photo_dates, as the Numbering page reads
// them (PhotoDateReader, one helper for the batch), on 10,000 camera-like JPEGs and 1,000 HEIF files:
// microseconds per file with the files' pages dropped from the page cache (cold) and kept (warm), against
// the bare cost of opening each file and reading its first 64 KiB, measured in the same run; and the cost
// of asking again, which the session cache answers.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "bench/bench_folder.h"
#include "engine/listing/detailed_listing.h"
#include "gui/work_progress.h"
#include "pages/numbering/photo_date_reader.h"
#include "tests/photo_dates/support/camera_files.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kHead = 64 * 1024;
constexpr int kWarmRuns = 5;
constexpr int kColdRuns = 3;

double seconds_of(const std::function<void()>& action) {
    const auto start = Clock::now();
    action();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<std::filesystem::path> paths_of(const BenchFolder& folder, const std::vector<engine::ListedItem>& items) {
    std::vector<std::filesystem::path> paths;
    for (const auto& item : items) paths.push_back(folder.path() / item.name);
    return paths;
}

// The floor: what any reader of a file's metadata pays to open it and read its beginning.
void bare_reads(const std::vector<std::filesystem::path>& paths) {
    std::vector<char> buffer(kHead);
    for (const auto& path : paths) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || pread(fd, buffer.data(), buffer.size(), 0) <= 0)
            throw std::runtime_error("cannot read " + path.string());
        close(fd);
    }
}

// Takes the files' pages out of the page cache; they were written back by the sync after making them.
void drop_cached_pages(const std::vector<std::filesystem::path>& paths) {
    for (const auto& path : paths) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) throw std::runtime_error("cannot open " + path.string());
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        close(fd);
    }
}

std::size_t read_dates(PhotoDateReader& reader, const BenchFolder& folder,
                       const std::vector<engine::ListedItem>& items) {
    WorkProgress progress;
    const auto dates = reader.dates_taken(folder.path(), items, progress);
    return static_cast<std::size_t>(
        std::count_if(dates.begin(), dates.end(), [](const auto& d) { return d.has_value(); }));
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Copies of one camera file, each with its own date: the date's text is patched in place, as the copies
// must differ the way a camera's files do without running exiftool ten thousand times.
void make_copies(const BenchFolder& folder, const CameraFile& model, std::size_t count, const char* stem,
                 const char* extension) {
    make_camera_files(folder.path(), {model});
    std::string bytes;
    {
        std::FILE* f = std::fopen((folder.path() / model.name).c_str(), "rb");
        char chunk[65536];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.append(chunk, n);
        std::fclose(f);
    }
    std::filesystem::remove(folder.path() / model.name);
    const std::string date = "2021:06:01 10:00:00";
    const std::size_t at = bytes.find(date);
    if (at == std::string::npos) throw std::runtime_error("the model file holds no date text");
    for (std::size_t i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "%s_%05zu.%s", stem, i, extension);
        char patched[32];
        std::snprintf(patched, sizeof patched, "2021:06:%02zu %02zu:%02zu:%02zu", 1 + i / 86400 % 28, i / 3600 % 24,
                      i / 60 % 60, i % 60);
        bytes.replace(at, date.size(), patched);
        std::FILE* f = std::fopen((folder.path() / name).c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    sync();
}

void measure(const char* what, const BenchFolder& folder, std::size_t expected_dates) {
    const auto items = engine::list_items_in_detail(folder.path());
    const auto paths = paths_of(folder, items);
    const double n = static_cast<double>(items.size());
    const auto per_file_us = [&](double seconds) { return seconds * 1e6 / n; };

    std::vector<double> cold_bare, cold_helper;
    for (int run = 0; run < kColdRuns; ++run) {
        drop_cached_pages(paths);
        cold_bare.push_back(seconds_of([&] { bare_reads(paths); }));
        drop_cached_pages(paths);
        PhotoDateReader reader(READ_PHOTO_DATES);
        std::size_t dated = 0;
        cold_helper.push_back(seconds_of([&] { dated = read_dates(reader, folder, items); }));
        if (dated != expected_dates) throw std::runtime_error("dates read: " + std::to_string(dated));
    }
    std::vector<double> warm_bare, warm_helper, cached;
    for (int run = 0; run < kWarmRuns; ++run) {
        warm_bare.push_back(seconds_of([&] { bare_reads(paths); }));
        PhotoDateReader reader(READ_PHOTO_DATES);
        warm_helper.push_back(seconds_of([&] { read_dates(reader, folder, items); }));
        cached.push_back(seconds_of([&] { read_dates(reader, folder, items); }));
    }
    const double cb = per_file_us(median(cold_bare));
    const double ch = per_file_us(median(cold_helper));
    const double wb = per_file_us(*std::min_element(warm_bare.begin(), warm_bare.end()));
    const double wh = per_file_us(*std::min_element(warm_helper.begin(), warm_helper.end()));
    const double again = per_file_us(*std::min_element(cached.begin(), cached.end()));
    double bytes = 0;
    for (const auto& item : items) bytes += static_cast<double>(item.size);
    std::printf("%s, %zu files of %.0f KB on average, up to 4 helpers side by side:\n", what, items.size(),
                bytes / n / 1000);
    std::printf("  cold (median of %d): helper %8.1f us/file   bare 64 KiB read %8.1f us/file   ratio %.2f\n",
                kColdRuns, ch, cb, ch / cb);
    std::printf("  warm (best of %d):   helper %8.1f us/file   bare 64 KiB read %8.1f us/file   ratio %.2f\n",
                kWarmRuns, wh, wb, wh / wb);
    std::printf("  asked again (session cache): %.2f us/file\n", again);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (const std::string missing = missing_camera_tools(); !missing.empty()) {
        std::printf("skipped: %s\n", missing.c_str());
        return 0;
    }
    try {
        {
            const BenchFolder folder;
            make_copies(
                folder,
                {"model.jpg",
                 CameraFileKind::jpeg,
                 {"-DateTimeOriginal=2021:06:01 10:00:00", "-Make=Canon", "-Model=Canon EOS 5D Mark IV", "-ISO=100",
                  "-ExposureTime=1/250", "-FNumber=2.8", "-FocalLength=50", "-LensModel=EF50mm f/1.8",
                  "-GPSLatitude=31.2", "-GPSLatitudeRef=N", "-GPSLongitude=121.5", "-GPSLongitudeRef=E"},
                 "2000x1500"},
                10'000, "IMG", "JPG");
            measure("JPEG (EXIF with a camera's fields)", folder, 10'000);
        }
        {
            const BenchFolder folder;
            make_copies(folder,
                        {"model.heic",
                         CameraFileKind::heic,
                         {"-DateTimeOriginal=2021:06:01 10:00:00", "-Make=Apple"},
                         "2000x1500",
                         true},
                        1'000, "IMG", "HEIC");
            measure("HEIF", folder, 1'000);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "photo_dates_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
