#include "photo_dates/date_taken.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <string>
#include <vector>

#include <exiv2/exiv2.hpp>
#include <exiv2/webpimage.hpp>

#include "civil_time.h"
#include "file_head_io.h"
#include "movie_header.h"

namespace photo_dates {

// An EXIF field by where it lives: its directory and its tag, which the reader compares instead of
// building every field's key name as ExifData::findKey does.
struct ExifField {
    int ifd = 0;
    std::uint16_t tag = 0;

    explicit ExifField(const char* key) {
        const Exiv2::ExifKey parsed(key);
        ifd = parsed.ifdId();
        tag = parsed.tag();
    }
};

// One date field with the EXIF fields that complete it (its fraction of a second and its offset).
struct ExifDate {
    ExifField date;
    std::optional<ExifField> subsecond;
    std::optional<ExifField> offset;
};

// The fields a date taken comes from, in the order they are tried.
struct DateTakenReader::Keys {
    std::vector<ExifDate> original_exif;
    std::vector<Exiv2::XmpKey> original_xmp;
    std::vector<ExifDate> created_exif;
    std::vector<Exiv2::XmpKey> created_xmp;
};

namespace {

// One read of this much covers the metadata of nearly every photo (EXIF's segment in a JPEG holds at most
// 64 KiB, and it comes first) at the cost of a single call.
constexpr std::size_t kHeadSize = 64 * 1024;

// exiv2 keeps every XMP namespace a file declares in one registry for the whole process. Forgetting them
// after each file keeps one file's namespaces from changing how the next is read, and a long run of files
// from filling the helper's memory with them.
class ForgetXmpNamespaces {
public:
    ForgetXmpNamespaces() = default;
    ~ForgetXmpNamespaces() { Exiv2::XmpProperties::unregisterNs(); }
    ForgetXmpNamespaces(const ForgetXmpNamespaces&) = delete;
    ForgetXmpNamespaces& operator=(const ForgetXmpNamespaces&) = delete;
};

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The formats that carry EXIF or XMP. exiv2's readers of movies (QuickTime, RIFF, Matroska, ASF) walk
// whole files and are its least trusted part: movies are read by movie_header instead.
bool carries_dates(int type) {
    namespace types = Exiv2::ImageType;
    switch (type) {
        case types::jpeg:
        case types::exv:
        case types::crw:
        case types::tiff:
        case types::mrw:
        case types::png:
        case types::cr2:
        case types::raf:
        case types::orf:
        case types::xmp:
        case types::psd:
        case types::jp2:
        case types::rw2:
        case types::pgf:
        case types::eps:
        case types::bmff:
        case types::webp: return true;
        default: return false;
    }
}

const Exiv2::Exifdatum* find_field(const Exiv2::ExifData& exif, const ExifField& field) {
    for (const auto& datum : exif) {
        if (datum.tag() == field.tag && datum.ifdId() == field.ifd) return &datum;
    }
    return nullptr;
}

std::optional<std::int64_t> exif_date(const Exiv2::ExifData& exif, const ExifDate& field) {
    const Exiv2::Exifdatum* date = find_field(exif, field.date);
    if (!date) return std::nullopt;
    std::optional<CivilTime> time = parse_date_text(date->toString());
    if (!time) return std::nullopt;
    if (field.subsecond && time->nanosecond == 0) {
        if (const Exiv2::Exifdatum* subsecond = find_field(exif, *field.subsecond)) {
            time->nanosecond = parse_subsecond_nanoseconds(subsecond->toString()).value_or(0);
        }
    }
    if (field.offset && !time->offset_minutes) {
        if (const Exiv2::Exifdatum* offset = find_field(exif, *field.offset)) {
            time->offset_minutes = parse_offset_minutes(offset->toString());
        }
    }
    return unix_nanoseconds(*time);
}

std::optional<std::int64_t> xmp_date(const Exiv2::XmpData& xmp, const Exiv2::XmpKey& key) {
    const auto found = xmp.findKey(key);
    if (found == xmp.end()) return std::nullopt;
    const std::optional<CivilTime> time = parse_date_text(found->toString());
    if (!time) return std::nullopt;
    return unix_nanoseconds(*time);
}

// The first field of the first kind that holds a real date.
std::optional<std::int64_t> first_date(const std::vector<ExifDate>& exif_fields,
                                       const std::vector<Exiv2::XmpKey>& xmp_fields, const Exiv2::ExifData& exif,
                                       const Exiv2::XmpData& xmp) {
    for (const auto& field : exif_fields) {
        if (const auto date = exif_date(exif, field)) return date;
    }
    for (const auto& key : xmp_fields) {
        if (const auto date = xmp_date(xmp, key)) return date;
    }
    return std::nullopt;
}

std::optional<std::int64_t> movie_date(FileHeadIo& io) {
    return movie_creation_time(
        [&io](std::uint64_t offset, unsigned char* buffer, std::size_t count) -> std::size_t {
            if (io.seek(static_cast<long>(offset), Exiv2::BasicIo::beg) != 0) return 0;
            return static_cast<std::size_t>(io.read(buffer, static_cast<long>(count)));
        },
        io.size());
}

}  // namespace

DateTakenReader::DateTakenReader()
    : keys_(std::make_unique<const Keys>(Keys{
          {{ExifField("Exif.Photo.DateTimeOriginal"), ExifField("Exif.Photo.SubSecTimeOriginal"),
            ExifField("Exif.Photo.OffsetTimeOriginal")},
           {ExifField("Exif.Image.DateTimeOriginal"), std::nullopt, std::nullopt}},
          {Exiv2::XmpKey("Xmp.exif.DateTimeOriginal"), Exiv2::XmpKey("Xmp.photoshop.DateCreated")},
          {{ExifField("Exif.Photo.DateTimeDigitized"), ExifField("Exif.Photo.SubSecTimeDigitized"),
            ExifField("Exif.Photo.OffsetTimeDigitized")}},
          {Exiv2::XmpKey("Xmp.xmp.CreateDate"), Exiv2::XmpKey("Xmp.exif.DateTimeDigitized")},
      })) {
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    Exiv2::enableBMFF(true);
}

DateTakenReader::~DateTakenReader() = default;

std::optional<std::int64_t> DateTakenReader::read(const std::filesystem::path& file) const {
    // Not blocking: a name that now holds a pipe must not hold the reading up.
    const Descriptor fd(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) return std::nullopt;
    struct stat st {};
    if (fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const ForgetXmpNamespaces forget_namespaces;
    try {
        auto io =
            std::make_unique<FileHeadIo>(fd.get(), static_cast<std::size_t>(st.st_size), kHeadSize, file.string());
        if (looks_like_movie(io->head())) return movie_date(*io);
// exiv2 0.27 hands images over in std::auto_ptr only, which clang (unlike GCC, for whom it is a system
// header's) reports as deprecated at every use.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        const Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(Exiv2::BasicIo::AutoPtr(io.release()));
#pragma GCC diagnostic pop
        if (!image.get() || !carries_dates(image->imageType())) return std::nullopt;
        image->readMetadata();
        const auto date = first_date(keys_->original_exif, keys_->original_xmp, image->exifData(), image->xmpData());
        if (date) return date;
        return first_date(keys_->created_exif, keys_->created_xmp, image->exifData(), image->xmpData());
    } catch (const std::exception&) {
        // exiv2's refusal of a damaged file, or memory running out under the helper's limit.
        return std::nullopt;
    }
}

}  // namespace photo_dates
