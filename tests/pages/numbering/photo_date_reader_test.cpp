// Reading dates taken through the helper as the page does: the real helper on real files, the session
// cache, and stand-in helpers that crash, hang or talk nonsense on the files named for it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/listing/detailed_listing.h"
#include "gui/work_progress.h"
#include "pages/numbering/photo_date_reader.h"
#include "tests/photo_dates/support/camera_files.h"
#include "tests/support/temp_folder.h"

namespace {

using Dates = std::vector<std::optional<std::int64_t>>;
using namespace std::chrono_literals;

constexpr std::int64_t kSecond = 1'000'000'000;
// 2021-06-01 10:00:00 at +08:00, and the same a minute later.
constexpr std::int64_t kTaken = 1'622'512'800 * kSecond;
constexpr std::int64_t kMinuteLater = kTaken + 60 * kSecond;

// A stand-in helper in Python: it answers "t N" for a file named "…_N.…" and "none" for others, and
// misbehaves on the files whose names say how: "crash" aborts, "hang" sleeps, "garble" answers nonsense,
// "pause" (the first time only) opens the FIFO "pause_fifo" beside it for writing and then sleeps.
std::filesystem::path write_stand_in(const TempFolder& folder, const std::string& before_ready = "") {
    folder.write("stand_in",
                 "#!/usr/bin/python3\n"
                 "import os, re, sys, time\n"
                 "here = os.path.dirname(os.path.abspath(__file__))\n" +
                     before_ready +
                     "out = sys.stdout.buffer\n"
                     "out.write(b'ready\\n'); out.flush()\n"
                     "pending = b''\n"
                     "while True:\n"
                     "    chunk = os.read(0, 65536)\n"
                     "    if not chunk: break\n"
                     "    pending += chunk\n"
                     "    while b'\\0' in pending:\n"
                     "        path, pending = pending.split(b'\\0', 1)\n"
                     "        name = os.path.basename(path).decode()\n"
                     "        if 'crash' in name: os.abort()\n"
                     "        if 'hang' in name: time.sleep(3600)\n"
                     "        if 'garble' in name: out.write(b'what?\\n'); out.flush(); continue\n"
                     "        if 'pause' in name and not os.path.exists(here + '/paused'):\n"
                     "            open(here + '/paused', 'w').close()\n"
                     "            open(here + '/pause_fifo', 'w').close()\n"
                     "            time.sleep(3600)\n"
                     "        m = re.search(r'_(\\d+)\\.', name)\n"
                     "        out.write(('t %s\\n' % m.group(1) if m else 'none\\n').encode()); "
                     "out.flush()\n");
    const auto path = folder / "stand_in";
    chmod(path.c_str(), 0755);
    return path;
}

QString qpath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

void set_modified(const std::filesystem::path& path, std::int64_t seconds) {
    const timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

Dates dates_by_name(const std::vector<engine::ListedItem>& items, const Dates& dates,
                    const std::vector<std::string>& names) {
    Dates picked;
    for (const auto& name : names) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].name == name) picked.push_back(dates[i]);
        }
    }
    return picked;
}

}  // namespace

TEST(PhotoDateReader, ReadsEachFileThroughTheHelperAndKeepsItForTheSession) {
    if (const std::string missing = missing_camera_tools(); !missing.empty()) GTEST_SKIP() << missing;
    const TempFolder dir({"相册/"});
    // Offsets given, so that the answers do not depend on the machine's time zone.
    make_camera_files(dir.path(), {{"IMG_0001.JPG",
                                    CameraFileKind::jpeg,
                                    {"-DateTimeOriginal=2021:06:01 10:00:00", "-OffsetTimeOriginal=+08:00"}},
                                   {"IMG_0002.HEIC",
                                    CameraFileKind::heic,
                                    {"-DateTimeOriginal=2021:06:01 10:01:00", "-OffsetTimeOriginal=+08:00"}},
                                   {"clip.mp4",
                                    CameraFileKind::mp4,
                                    {"-api", "QuickTimeUTC=1", "-QuickTime:CreateDate=2021:06:01 02:00:00+00:00"}},
                                   {"screenshot.png", CameraFileKind::png, {}}});
    dir.write("notes.txt", "not a photo");
    std::filesystem::create_hard_link(dir / "IMG_0001.JPG", dir / "IMG_0001 - 副本.JPG");
    const Dates expected = {kTaken, kTaken, kMinuteLater, std::nullopt, std::nullopt};
    const std::vector<std::string> names = {"IMG_0001.JPG", "IMG_0001 - 副本.JPG", "IMG_0002.HEIC", "notes.txt",
                                            "screenshot.png"};

    PhotoDateReader reader(find_read_photo_dates());
    auto items = engine::list_items_in_detail(dir.path());
    ASSERT_EQ(items.size(), 6u);
    WorkProgress progress;
    EXPECT_EQ(dates_by_name(items, reader.dates_taken(dir.path(), items, progress), names), expected);
    EXPECT_EQ(dates_by_name(items, reader.dates_taken(dir.path(), items, progress), {"clip.mp4"}), Dates{kTaken});
    // The two names of one file are read once.
    EXPECT_EQ(reader.files_read(), 5u);
    EXPECT_EQ(progress.state().done, 6u);
    EXPECT_EQ(progress.state().total, 6u);

    // Asking again reads nothing; so does a file under a new name.
    std::filesystem::rename(dir / "notes.txt", dir / "notes_renamed.txt");
    items = engine::list_items_in_detail(dir.path());
    reader.dates_taken(dir.path(), items, progress);
    EXPECT_EQ(reader.files_read(), 5u);

    // A new modified time or a new size reads that file again, and only it.
    set_modified(dir / "screenshot.png", 1'600'000'000);
    std::filesystem::resize_file(dir / "clip.mp4", std::filesystem::file_size(dir / "clip.mp4") + 1);
    items = engine::list_items_in_detail(dir.path());
    const Dates again = reader.dates_taken(dir.path(), items, progress);
    EXPECT_EQ(reader.files_read(), 7u);
    EXPECT_EQ(dates_by_name(items, again, {"clip.mp4", "screenshot.png"}), (Dates{kTaken, std::nullopt}));

    // A folder has no date taken of its own and is never read.
    const auto folders = engine::list_items_in_detail(dir.path(), engine::TargetKind::dir);
    EXPECT_EQ(reader.dates_taken(dir.path(), folders, progress), Dates{std::nullopt});
    EXPECT_EQ(reader.files_read(), 7u);
    EXPECT_EQ(reader.helpers_lost(), 0u);
}

TEST(PhotoDateReader, AFileThatEndsTheHelperCostsOnlyThatFile) {
    const TempFolder dir(
        {"a_1.jpg", "b_crash.jpg", "c_3.jpg", "d_hang.jpg", "e_5.jpg", "f_garble.jpg", "g_7.jpg", "h_crash_2.jpg"});
    const TempFolder helpers;
    PhotoDateReader reader(qpath(write_stand_in(helpers)), 300ms);
    const auto items = engine::list_items_in_detail(dir.path());
    WorkProgress progress;
    EXPECT_EQ(reader.dates_taken(dir.path(), items, progress),
              (Dates{1, std::nullopt, 3, std::nullopt, 5, std::nullopt, 7, std::nullopt}));
    EXPECT_EQ(reader.helpers_lost(), 4u);
    EXPECT_EQ(reader.files_read(), 8u);
    // The files that ended a helper count as files without a date for the session: not read again.
    EXPECT_EQ(reader.dates_taken(dir.path(), items, progress)[1], std::nullopt);
    EXPECT_EQ(reader.files_read(), 8u);
    EXPECT_EQ(reader.helpers_lost(), 4u);
}

TEST(PhotoDateReader, ABigBatchIsSharedOutAmongHelpersAndAnsweredInOrder) {
    const TempFolder dir;
    Dates expected;
    for (int i = 0; i < 1000; ++i) {
        // Names sort as numbered; two files end their helpers, in different shares of the batch.
        const bool crashing = i == 100 || i == 900;
        char name[32];
        std::snprintf(name, sizeof name, "%04d%s_%d.jpg", i, crashing ? "_crash" : "", i);
        dir.write(name, "");
        expected.push_back(crashing ? std::nullopt : std::optional<std::int64_t>(i));
    }
    const TempFolder helpers;
    PhotoDateReader reader(qpath(write_stand_in(helpers)));
    const auto items = engine::list_items_in_detail(dir.path());
    WorkProgress progress;
    EXPECT_EQ(reader.dates_taken(dir.path(), items, progress), expected);
    EXPECT_EQ(reader.files_read(), 1000u);
    EXPECT_EQ(reader.helpers_lost(), 2u);
    EXPECT_EQ(progress.state().done, 1000u);
}

TEST(PhotoDateReader, AMissingOrBrokenHelperIsReported) {
    const TempFolder dir({"a_1.jpg"});
    const TempFolder helpers;
    const auto items = engine::list_items_in_detail(dir.path());
    helpers.write("not_a_program", "");
    struct Case {
        const char* name;
        QString helper;
        const char* message;
    };
    const Case cases[] = {
        {"none found", QString(), "找不到读取程序 read_photo_dates，请重新安装本程序"},
        {"not a program", qpath(helpers / "not_a_program"), "无法启动读取程序 read_photo_dates，请重新安装本程序"},
        {"dies before it is ready", qpath(write_stand_in(helpers, "os.abort()\n")),
         "无法启动读取程序 read_photo_dates，请重新安装本程序"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhotoDateReader reader(c.helper, 300ms);
        WorkProgress progress;
        try {
            reader.dates_taken(dir.path(), items, progress);
            ADD_FAILURE() << "no error";
        } catch (const PhotoDatesUnavailable& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Nothing to read needs no helper at all.
    PhotoDateReader without_helper{QString()};
    WorkProgress progress;
    EXPECT_EQ(without_helper.dates_taken(dir.path(), {}, progress), Dates{});
}

TEST(PhotoDateReader, ACancelStopsTheReadingAndKeepsWhatWasRead) {
    const TempFolder dir({"a_1.jpg", "b_2.jpg", "c_pause_3.jpg", "d_4.jpg"});
    const TempFolder helpers;
    ASSERT_EQ(mkfifo((helpers / "pause_fifo").c_str(), 0600), 0);
    PhotoDateReader reader(qpath(write_stand_in(helpers)));
    const auto items = engine::list_items_in_detail(dir.path());
    WorkProgress progress;
    bool cancelled = false;
    std::thread reading([&] {
        try {
            reader.dates_taken(dir.path(), items, progress);
        } catch (const PhotoDatesCancelled&) {
            cancelled = true;
        }
    });
    // Opening the FIFO returns once the helper has answered the first two files and sits on the third.
    const int fifo = open((helpers / "pause_fifo").c_str(), O_RDONLY);
    ASSERT_GE(fifo, 0);
    close(fifo);
    progress.request_cancel();
    reading.join();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(reader.files_read(), 2u);

    // What was read before the cancel is kept; the rest is read now.
    WorkProgress next;
    EXPECT_EQ(reader.dates_taken(dir.path(), items, next), (Dates{1, 2, 3, 4}));
    EXPECT_EQ(reader.files_read(), 4u);
}
