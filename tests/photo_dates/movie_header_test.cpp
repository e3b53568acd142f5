/*
 * Checks that a movie's creation time is found by walking the boxes of its file, and that movies
 * are told from still images by their first bytes. The helpers build files in memory from nested
 * boxes, each with a big-endian size, a four-letter type and a payload. creation_time() feeds such
 * a string to the parser through a read callback, as if it were a file, while movie() hands over
 * only the head. Many cases are broken on purpose in one place, and then the answer must be empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "movie_header.h"
#include "tests/photo_dates/support/camera_files.h"

using namespace photo_dates;

namespace {

// The two constants are one moment counted from 1904 and from 1970. The epochs lie 2'082'844'800
// seconds apart, and 3'795'048'244 less that is 1'712'203'444.
constexpr unsigned long long k2024_04_04_in_1904_seconds = 3'795'048'244;
constexpr std::int64_t k2024_04_04_ns = 1'712'203'444'000'000'000;

// Writes the highest byte first: be(0x200, 4) gives 00 00 02 00. Bits above the width asked for
// are dropped.
std::string be(unsigned long long value, int bytes) {
    std::string out;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
    return out;
}

// The size counts the box's own 8 bytes of size and type, so an empty box has size 8.
std::string box(const std::string& type, const std::string& payload) {
    return be(8 + payload.size(), 4) + type + payload;
}

// A size field of 1 announces that the real size follows the type as 64 bits, which makes the
// box's header 16 bytes long.
std::string large_box(const std::string& type, const std::string& payload) {
    return be(1, 4) + type + be(16 + payload.size(), 8) + payload;
}

// The version sits in the top byte of the first four, above the flags, hence the shift by 24.
// Version 1 widens the times from 4 to 8 bytes, so a parser that ignored it would read the upper
// half of the creation time.
std::string movie_header(unsigned long long since_1904, int version = 0) {
    const int width = version == 1 ? 8 : 4;
    return box("mvhd", be(static_cast<unsigned>(version) << 24, 4) + be(since_1904, width) + be(since_1904, width) +
                           be(1000, 4) + std::string(80, '\0'));
}

const std::string kFileType = box("ftyp", "isom" + be(0x200, 4) + "isomavc1");

std::optional<std::int64_t> creation_time(const std::string& data) {
    return movie_creation_time(
        [&](std::uint64_t offset, unsigned char* buffer, std::size_t size) -> std::size_t {
            // Behaves like a read from a file: nothing at or past the end, and a short count when
            // fewer bytes are left. The check must come first, since the subtraction below would
            // wrap around for an offset past the end.
            if (offset >= data.size()) return 0;
            const std::size_t n = std::min<std::size_t>(size, data.size() - offset);
            std::memcpy(buffer, data.data() + offset, n);
            return n;
        },
        data.size());
}

bool movie(const std::string& head) {
    return looks_like_movie({reinterpret_cast<const unsigned char*>(head.data()), head.size()});
}

}  // namespace

TEST(MovieHeader, CreationTimeOfTheMovieHeader) {
    struct Case {
        const char* name;
        std::string data;
        std::optional<std::int64_t> expected;
    };
    const std::string header = movie_header(k2024_04_04_in_1904_seconds);
    // The movie_header(1) case is 1 - 2'082'844'800 = -2'082'844'799 seconds, so dates before 1970
    // stay valid, while a stored 0 means no date. A box whose size is smaller than its own header
    // ends the search, even with a sound moov behind it. In the case of the oversized header, mvhd
    // claims 200 bytes inside a moov with a 16-byte payload; the 300 zeros after it make sure that
    // the box's limit is what fails, not the end of the file.
    const Case cases[] = {
        {"as the test support writes it", minimal_movie(k2024_04_04_in_1904_seconds), k2024_04_04_ns},
        {"a version 1 header", minimal_movie(k2024_04_04_in_1904_seconds, 1), k2024_04_04_ns},
        {"the header after a large media box", kFileType + box("mdat", std::string(5000, 'x')) + box("moov", header),
         k2024_04_04_ns},
        {"a media box with a 64-bit size", kFileType + large_box("mdat", std::string(100, 'x')) + box("moov", header),
         k2024_04_04_ns},
        {"the header after another box inside moov",
         kFileType + box("moov", box("udta", std::string(30, 'u')) + header), k2024_04_04_ns},
        {"QuickTime without a file type box", box("wide", "") + box("moov", header), k2024_04_04_ns},
        {"the last box reaching to the end (size 0)", kFileType + box("moov", header) + be(0, 4) + "mdat" + "xyz",
         k2024_04_04_ns},
        {"before 1970", kFileType + box("moov", movie_header(1)), -2'082'844'799'000'000'000},
        {"never dated", minimal_movie(0), std::nullopt},
        {"beyond 2200", kFileType + box("moov", movie_header(0xFFFFFFFFFFFFull, 1)), std::nullopt},
        {"no movie box", kFileType + box("mdat", "xx"), std::nullopt},
        {"a movie box without its header", kFileType + box("moov", box("trak", "")), std::nullopt},
        {"a header inside a track does not count", kFileType + box("moov", box("trak", header)), std::nullopt},
        {"a header cut short", kFileType + box("moov", box("mvhd", be(0, 4) + "\x01\x02")), std::nullopt},
        {"a box larger than the file", kFileType + be(1000, 4) + "moov" + header, std::nullopt},
        {"a box smaller than its own header", kFileType + be(4, 4) + "free" + box("moov", header), std::nullopt},
        {"a 64-bit size smaller than its header", kFileType + be(1, 4) + "free" + be(8, 8) + box("moov", header),
         std::nullopt},
        {"a header larger than the movie box",
         kFileType + box("moov", be(200, 4) + "mvhd" + std::string(8, '\0')) + std::string(300, '\0'), std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(creation_time(c.data), c.expected);
    }
}

TEST(MovieHeader, GivesUpAfterTooManyBoxes) {
    std::string data = kFileType;
    // Every box here is well formed, 8 bytes each, and the moov after them is sound; only their
    // number makes the reader give up. The limit keeps a file full of tiny boxes from holding it
    // up.
    for (int i = 0; i < 5000; ++i) data += box("free", "");
    data += box("moov", movie_header(k2024_04_04_in_1904_seconds));
    EXPECT_EQ(creation_time(data), std::nullopt);
}

TEST(MovieHeader, MoviesAreToldFromStillImagesOfTheSameBoxFormat) {
    struct Case {
        const char* name;
        std::string head;
        bool movie;
    };
    // The first box's type decides, and for ftyp the brand that follows it. A bare 8-byte moov is
    // too little to tell, while 12 bytes are enough. The JPEG literal is parted after \x10 because
    // the "E" of "Exif" would be read as another hex digit.
    const Case cases[] = {
        {"MP4", box("ftyp", "isom" + be(0, 4)), true},
        {"MP4 version 2", box("ftyp", "mp42" + be(0, 4)), true},
        {"QuickTime", box("ftyp", "qt  " + be(0, 4)), true},
        {"3GP", box("ftyp", "3gp5" + be(0, 4)), true},
        {"QuickTime without a file type", box("moov", "abcd"), true},
        {"QuickTime starting with its media", box("mdat", "abcd"), true},
        {"HEIF", box("ftyp", "heic" + be(0, 4)), false},
        {"HEIF by its structural brand", box("ftyp", "mif1" + be(0, 4)), false},
        {"AVIF", box("ftyp", "avif" + be(0, 4)), false},
        {"Canon CR3", box("ftyp", "crx " + be(0, 4)), false},
        {"JPEG",
         std::string("\xff\xd8\xff\xe1\x00\x10"
                     "Exif\0\0MM",
                     14),
         false},
        {"too short to tell", box("moov", ""), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(movie(c.head), c.movie);
    }
}
