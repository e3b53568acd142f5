// Replays the date reader's seed corpus and every input that once failed or was made to be hostile
// through the helper program, as the window runs it: each gets its answer and never a hang, and a file
// that ends the helper (exiv2 is not hardened) ends only that helper.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/helper_process.h"

namespace {

// Far beyond any honest reading of these small files, and still short of the window's own timeout.
constexpr std::chrono::seconds kPatience{10};
// What a regression gets when it ends the helper: the window then counts it as a file without a date.
const std::string kHelperEnded = "helper ended";

// The answer line after the helper's "ready", or kHelperEnded.
std::string answer_for(const std::filesystem::path& file) {
    const HelperProcessRun run = run_helper_process(READ_PHOTO_DATES, file, kPatience);
    if (!run.finished) return "still running";
    if (run.signalled || run.exit_code != 0) return kHelperEnded;
    const std::string ready = "ready\n";
    if (!run.output.starts_with(ready) || !run.output.ends_with('\n')) return "garbled: " + run.output;
    return run.output.substr(ready.size(), run.output.size() - ready.size() - 1);
}

std::vector<std::filesystem::path> files_in(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename() != "made") files.push_back(entry.path());
    }
    return files;
}

// Seeds whose dates carry their offset or are UTC, so that their answers hold in any time zone.
const std::map<std::string, std::string> kSeedsWithKnownAnswers = {
    {"original.jpg", "t 1622512800250000000"},
    {"xmp_only.jpg", "t 1551668767000000000"},
    {"phone.heic", "t 1622512800000000000"},
    {"clip.mp4", "t 1712203444000000000"},
    {"clip_v1_after_media.mov", "t 1712203444000000000"},
    {"plain.jpg", "none"},
    {"canon_like.cr3", "none"},
};

// Regression file -> the answer it gets. A new regression file needs its row.
const std::map<std::string, std::string> kRegressions = {
    // Made to be hostile: each must cost no more than an answer of "none".
    {"movie_box_flood.mp4", "none"},
    {"tiff_directory_loop.tif", "none"},
    {"tiff_entry_count_past_end.tif", "none"},
    {"jpeg_segment_past_end.jpg", "none"},
    {"jpeg_directory_offset_past_segment.jpg", "none"},
};

}  // namespace

TEST(PhotoDatesReplay, EverySeedGetsAnAnswer) {
    const auto seeds = files_in(SEED_CORPUS);
    ASSERT_FALSE(seeds.empty());
    for (const auto& seed : seeds) {
        const std::string name = seed.filename().string();
        SCOPED_TRACE(name);
        const std::string answer = answer_for(seed);
        EXPECT_TRUE(answer == "none" || answer.starts_with("t ")) << answer;
        if (const auto known = kSeedsWithKnownAnswers.find(name); known != kSeedsWithKnownAnswers.end()) {
            EXPECT_EQ(answer, known->second);
        }
    }
}

TEST(PhotoDatesReplay, EveryRegressionGetsItsAnswer) {
    const auto files = files_in(REGRESSIONS);
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        const auto expected = kRegressions.find(name);
        ASSERT_NE(expected, kRegressions.end()) << "no answer written down for this regression file";
        EXPECT_EQ(answer_for(file), expected->second);
    }
}
