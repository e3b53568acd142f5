// Dates taken read from real files that Debian's tools write. The test runs with TZ=CST-8 (UTC+8, no
// summer time), so a camera's local time is eight hours ahead of UTC.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "photo_dates/date_taken.h"
#include "tests/photo_dates/support/camera_files.h"
#include "tests/support/temp_folder.h"

namespace {

using Kind = CameraFileKind;

constexpr std::int64_t kSecond = 1'000'000'000;

// The moment of a UTC date and time, in nanoseconds since 1970.
std::int64_t utc(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    using namespace std::chrono;
    // Converting to sys_days counts the days since 1970-01-01, leap years included, without asking
    // the process's time zone.
    const sys_days day{year{y} / month{mo} / d};
    // For 2021-06-01 15:00:00 that is 18'779 days * 86'400 + 54'000 = 1'622'559'600 seconds.
    return (day.time_since_epoch().count() * 86'400 + h * 3600 + mi * 60 + s) * kSecond;
}

// The same on the camera's clock, eight hours ahead.
std::int64_t local(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    // A clock ahead of UTC shows a moment's time early, so the eight hours come off: 10:00 on
    // 2021-06-01 is 02:00 UTC.
    return utc(y, mo, d, h, mi, s) - 8 * 3600 * kSecond;
}

// One file to make and the date the reader must find in it. All files of the table lie in one
// folder, so each needs a file name of its own.
struct Case {
    const char* name;
    CameraFile file;
    std::optional<std::int64_t> expected;
};

// Together the cases fix the order of the sources: DateTimeOriginal wins over CreateDate, an unset
// date falls through to the next one, and a modification date alone does not count. A zone in the
// metadata replaces the local one: 10:00 at -05:00 is 15:00 UTC, and 05:06:07+02:00 is 03:06:07
// UTC. The movie's 12:04:04+08:00 is stored as 04:04:04 UTC, which is why it is compared with
// utc() and not local().
std::vector<Case> cases() {
    const std::string original = "-DateTimeOriginal=2021:06:01 10:00:00";
    return {
        {"JPEG, DateTimeOriginal", {"original.jpg", Kind::jpeg, {original}}, local(2021, 6, 1, 10, 0, 0)},
        {"JPEG, with its fraction of a second and its offset",
         {"offset.jpg", Kind::jpeg, {original, "-SubSecTimeOriginal=25", "-OffsetTimeOriginal=-05:00"}},
         utc(2021, 6, 1, 15, 0, 0) + kSecond / 4},
        {"JPEG, DateTimeOriginal before CreateDate",
         {"both.jpg", Kind::jpeg, {original, "-CreateDate=2020:01:01 00:00:00"}},
         local(2021, 6, 1, 10, 0, 0)},
        {"JPEG, only CreateDate",
         {"create.jpg", Kind::jpeg, {"-CreateDate=2020:01:02 03:04:05"}},
         local(2020, 1, 2, 3, 4, 5)},
        {"JPEG, a clock never set, then CreateDate",
         {"unset.jpg", Kind::jpeg, {"-DateTimeOriginal=0000:00:00 00:00:00", "-CreateDate=2020:01:02 03:04:05"}},
         local(2020, 1, 2, 3, 4, 5)},
        {"JPEG, only XMP's DateTimeOriginal with its zone",
         {"xmp_original.jpg", Kind::jpeg, {"-XMP-exif:DateTimeOriginal=2019:03:04 05:06:07+02:00"}},
         utc(2019, 3, 4, 3, 6, 7)},
        {"JPEG, only XMP's CreateDate",
         {"xmp_create.jpg", Kind::jpeg, {"-XMP-xmp:CreateDate=2018:12:31 23:59:59"}},
         local(2018, 12, 31, 23, 59, 59)},
        {"JPEG, only the modification date",
         {"modified.jpg", Kind::jpeg, {"-ModifyDate=2017:01:01 00:00:00"}},
         std::nullopt},
        {"JPEG without metadata", {"plain.jpg", Kind::jpeg, {}}, std::nullopt},
        {"TIFF, the base of most camera raw formats",
         {"raw_like.tif", Kind::tiff, {original, "-Make=NIKON CORPORATION"}},
         local(2021, 6, 1, 10, 0, 0)},
        {"DNG-like TIFF",
         {"raw_like.dng", Kind::tiff, {"-DNGVersion=1.4.0.0", "-CreateDate=2016:06:06 06:06:06"}},
         local(2016, 6, 6, 6, 6, 6)},
        {"PNG with EXIF", {"screen.png", Kind::png, {original}}, local(2021, 6, 1, 10, 0, 0)},
        {"WebP with EXIF", {"web.webp", Kind::webp, {original}}, local(2021, 6, 1, 10, 0, 0)},
        {"HEIF from a phone-like JPEG", {"phone.heic", Kind::heic, {original}}, local(2021, 6, 1, 10, 0, 0)},
        {"MP4, the movie header's creation time in UTC",
         {"clip.mp4", Kind::mp4, {"-api", "QuickTimeUTC=1", "-QuickTime:CreateDate=2024:04:04 12:04:04+08:00"}},
         utc(2024, 4, 4, 4, 4, 4)},
        {"MP4 whose header was never dated", {"undated.mp4", Kind::mp4, {}}, std::nullopt},
    };
}

}  // namespace

TEST(DateTaken, FromRealFiles) {
    if (const std::string missing = missing_camera_tools(); !missing.empty()) GTEST_SKIP() << missing;
    const TempFolder dir;
    const auto all = cases();
    std::vector<CameraFile> files;
    for (const auto& c : all) files.push_back(c.file);
    // All files are made in one call, because exiftool then starts only once for the whole table.
    make_camera_files(dir.path(), files);
    // One reader serves all the files, so anything it carried over from one file to the next would
    // show as a wrong date.
    const photo_dates::DateTakenReader reader;
    for (const auto& c : all) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reader.read(dir / c.file.name), c.expected);
    }
}

TEST(DateTaken, DamagedAndOddFilesHaveNone) {
    if (const std::string missing = missing_camera_tools(); !missing.empty()) GTEST_SKIP() << missing;
    const TempFolder dir;
    // These two sound files are the raw material: most damaged files below are cut or altered
    // copies of their bytes, and good.jpg is read once more at the end.
    make_camera_files(dir.path(), {{"good.jpg", Kind::jpeg, {"-DateTimeOriginal=2021:06:01 10:00:00"}},
                                   {"good.heic", Kind::heic, {"-DateTimeOriginal=2021:06:01 10:00:00"}}});
    const std::string jpeg = dir.read("good.jpg");
    const std::string heic = dir.read("good.heic");
    // The marker "Exif" and its two NULs take six bytes, so the TIFF header starts at exif + 6 and
    // its directory offset at exif + 10.
    const std::size_t exif = jpeg.find("Exif");
    ASSERT_NE(exif, std::string::npos);
    // The cut leaves the 8-byte TIFF header and six bytes after it, so the metadata begins
    // properly but breaks off.
    dir.write("cut_in_exif.jpg", jpeg.substr(0, exif + 20));
    // Four bytes hold just the start-of-image marker and the marker of the first segment, without
    // that segment's length.
    dir.write("cut_after_the_header.jpg", jpeg.substr(0, 4));
    // The new offset is out of reach in either byte order, 0x7FFFFFF0 or 0xF0FFFF7F, so the case
    // does not depend on which one the file uses.
    std::string bad_offset = jpeg;
    // The first directory's offset in the TIFF header, pointed far past the segment's end.
    bad_offset.replace(exif + 10, 4, "\x7f\xff\xff\xf0");
    dir.write("bad_directory_offset.jpg", bad_offset);
    dir.write("cut_heif.heic", heic.substr(0, heic.size() / 3));
    dir.write("empty.jpg", "");
    dir.write("text.jpg", "not a picture at all\n");
    // A complete file type box of 16 bytes and nothing after it. The literal is parted after \x10
    // because the "f" of "ftyp" is a hex digit and would join the escape; the length keeps the
    // NULs.
    dir.write("movie_without_header.mp4", std::string("\0\0\0\x10"
                                                      "ftypisom\0\0\0\0",
                                                      16));
    // Nobody writes to this pipe, so a reader that opened it in the ordinary blocking way would
    // hang the test instead of failing it.
    ASSERT_EQ(mkfifo((dir / "pipe.jpg").c_str(), 0600), 0);
    dir.add("folder.jpg/");

    const photo_dates::DateTakenReader reader;
    // The name missing.jpg is the one in this list that was never created.
    for (const char* name :
         {"cut_in_exif.jpg", "cut_after_the_header.jpg", "bad_directory_offset.jpg", "cut_heif.heic", "empty.jpg",
          "text.jpg", "movie_without_header.mp4", "pipe.jpg", "folder.jpg", "missing.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(reader.read(dir / name), std::nullopt);
    }
    // The reader goes on as before after them.
    EXPECT_TRUE(reader.read(dir / "good.jpg").has_value());
}
