#include "movie_header.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace photo_dates {
namespace {

// Far more boxes than any movie puts before its header; a file with more is not worth reading on.
constexpr int kMaxBoxes = 4096;
// From 1904-01-01, where QuickTime counts from, to 1970-01-01.
constexpr std::uint64_t kSeconds1904To1970 = 2'082'844'800;
// 2200-01-01, the end of the years a date taken may have.
constexpr std::uint64_t kLastUnixSecond = 7'258'118'400;

// Brands of still images that share the box format.
constexpr std::array<std::string_view, 14> kImageBrands = {"heic", "heix", "hevc", "hevx", "heim", "heis", "mif1",
                                                           "msf1", "mif2", "miaf", "avif", "avis", "crx ", "jxl "};
// Boxes a QuickTime movie without a file-type box may begin with.
constexpr std::array<std::string_view, 6> kMovieFirstBoxes = {"moov", "mdat", "wide", "free", "skip", "pnot"};

std::uint64_t big_endian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
    return value;
}

std::string_view type_of(const unsigned char* bytes) { return {reinterpret_cast<const char*>(bytes), 4}; }

struct Box {
    std::uint64_t start;
    std::uint64_t size;  // header included
    std::uint64_t header;
    std::array<unsigned char, 4> type;
};

// The box at `at`, which must end by `end`.
std::optional<Box> box_at(const ReadAt& read_at, std::uint64_t at, std::uint64_t end) {
    std::array<unsigned char, 16> h{};
    const std::size_t got = read_at(at, h.data(), static_cast<std::size_t>(std::min<std::uint64_t>(16, end - at)));
    if (got < 8) return std::nullopt;
    Box box{at, big_endian(h.data(), 4), 8, {h[4], h[5], h[6], h[7]}};
    if (box.size == 1) {
        if (got < 16) return std::nullopt;
        box.size = big_endian(h.data() + 8, 8);
        box.header = 16;
    } else if (box.size == 0) {
        box.size = end - at;
    }
    if (box.size < box.header || box.size > end - at) return std::nullopt;
    return box;
}

// The first box of `type` among those that fill [begin, end).
std::optional<Box> find_box(const ReadAt& read_at, std::uint64_t begin, std::uint64_t end, std::string_view type) {
    std::uint64_t at = begin;
    for (int count = 0; count < kMaxBoxes && end - at >= 8; ++count) {
        const std::optional<Box> box = box_at(read_at, at, end);
        if (!box) return std::nullopt;
        if (type_of(box->type.data()) == type) return box;
        at += box->size;
    }
    return std::nullopt;
}

}  // namespace

bool looks_like_movie(std::span<const unsigned char> head) {
    if (head.size() < movie_sniff_size) return false;
    const std::string_view type = type_of(head.data() + 4);
    if (type == "ftyp") {
        return std::find(kImageBrands.begin(), kImageBrands.end(), type_of(head.data() + 8)) == kImageBrands.end();
    }
    return std::find(kMovieFirstBoxes.begin(), kMovieFirstBoxes.end(), type) != kMovieFirstBoxes.end();
}

std::optional<std::int64_t> movie_creation_time(const ReadAt& read_at, std::uint64_t file_size) {
    const std::optional<Box> movie = find_box(read_at, 0, file_size, "moov");
    if (!movie) return std::nullopt;
    const std::optional<Box> header =
        find_box(read_at, movie->start + movie->header, movie->start + movie->size, "mvhd");
    if (!header) return std::nullopt;

    // Version and flags, then the creation time: 32 bits in version 0, 64 in version 1.
    std::array<unsigned char, 12> body{};
    const std::uint64_t body_size = header->size - header->header;
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(body.size(), body_size));
    const std::size_t got = read_at(header->start + header->header, body.data(), wanted);
    const std::size_t width = got >= 1 && body[0] == 1 ? 8 : 4;
    if (got < 4 + width) return std::nullopt;
    const std::uint64_t since_1904 = big_endian(body.data() + 4, static_cast<int>(width));
    if (since_1904 == 0 || since_1904 > kSeconds1904To1970 + kLastUnixSecond) return std::nullopt;
    const std::int64_t unix_seconds =
        static_cast<std::int64_t>(since_1904) - static_cast<std::int64_t>(kSeconds1904To1970);
    return unix_seconds * 1'000'000'000;
}

}  // namespace photo_dates
