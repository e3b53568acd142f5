#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

// The date of an MP4 or QuickTime movie, from its movie header. exiv2 0.27 has a reader of movies, but
// one that walks every atom it meets; this one reads box headers only, a bounded number of them.
namespace photo_dates {

// Reads up to `size` bytes at `offset` into `buffer`; returns the count read, short only at the data's end.
using ReadAt = std::function<std::size_t(std::uint64_t offset, unsigned char* buffer, std::size_t size)>;

// How many bytes of a file's beginning looks_like_movie needs.
inline constexpr std::size_t movie_sniff_size = 12;

// Whether a file beginning with `head` is an MP4 or QuickTime movie, rather than a still image in the
// same box format (HEIF, AVIF, Canon's CR3), which exiv2 reads.
bool looks_like_movie(std::span<const unsigned char> head);

// The creation time of the movie header ('mvhd' inside the top-level 'moov'), in nanoseconds since
// 1970-01-01 00:00 UTC. Nothing when there is no such header, when it holds zero (never set), or when the
// boxes on the way do not fit inside each other and the file.
std::optional<std::int64_t> movie_creation_time(const ReadAt& read_at, std::uint64_t file_size);

}  // namespace photo_dates
