#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace photo_dates {

// Reads when a photo or video was taken, from its own metadata and nothing else of it: EXIF's
// DateTimeOriginal, else its CreateDate (EXIF's DateTimeDigitized), else their XMP forms, through exiv2
// (JPEG, TIFF and the camera raw formats built on it, PNG, WebP, HEIF, AVIF, CR3 and the others exiv2
// knows); for MP4 and QuickTime movies the creation time of the movie header. The modification time EXIF
// keeps in its first directory (Exif.Image.DateTime) is not a date taken: editors rewrite it on saving.
//
// exiv2 is not hardened against hostile files; run this where a crash or a runaway reading costs only
// itself (the helper program read_photo_dates).
class DateTakenReader {
public:
    // Sets exiv2 up for this process: HEIF and CR3 reading on, its warnings silenced.
    DateTakenReader();
    ~DateTakenReader();
    DateTakenReader(const DateTakenReader&) = delete;
    DateTakenReader& operator=(const DateTakenReader&) = delete;

    // Nanoseconds since 1970-01-01 00:00 UTC; a time without an offset is taken in this process's time
    // zone. Nothing when the file has no date taken, is not a regular file, or cannot be read as a photo
    // or movie.
    std::optional<std::int64_t> read(const std::filesystem::path& file) const;

private:
    struct Keys;
    std::unique_ptr<const Keys> keys_;
};

}  // namespace photo_dates
