/*
 * Wraps libzip so that archives and entries close themselves and its error codes become
 * ReadErrors. `find` gives the stored spelling of a part's name, `open` turns that into a
 * ZipEntry, and the entry inflates piece by piece. An entry counts its own bytes, while the totals
 * of bytes and XML elements live in the archive and are reached through pointers, so the archive
 * must outlive its entries.
 */
#include "xlsx/zip_archive.h"

#include <new>
#include <utility>

#include <zip.h>

#include "spreadsheet/workbook_reader.h"
#include "xlsx/xlsx_limits.h"

namespace spreadsheet {

namespace {

// Whole mebibytes, rounded down: 268,435,456 bytes give "256", and anything under one mebibyte
// gives "0".
std::string megabytes(std::uint64_t bytes) { return std::to_string(bytes / (1024 * 1024)); }

ReadError too_large(const std::string& name, std::uint64_t limit) {
    return ReadError(ReadFault::part_too_large, {name, megabytes(limit)});
}

// libzip takes a file name in the platform's own form: the path's bytes on Linux; on Windows its char*
// functions would read the name in the ANSI code page, so the path goes in as wide characters.
zip* open_archive(const std::filesystem::path& path, int flags, int& code) {
#if defined(_WIN32)
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_win32w_create(path.c_str(), 0, -1, &error);
    zip* archive = source != nullptr ? zip_open_from_source(source, flags, &error) : nullptr;
    if (archive == nullptr) {
        // libzip takes the source over only when the open succeeds; after a failure it is still
        // ours to free.
        if (source != nullptr) zip_source_free(source);
        code = zip_error_code_zip(&error);
    }
    zip_error_fini(&error);
    return archive;
#else
    return zip_open(path.c_str(), flags, &code);
#endif
}

}  // namespace

ReadFailure zip_failure(int code) {
    switch (code) {
        case ZIP_ER_NOZIP:
        case ZIP_ER_INCONS:
        case ZIP_ER_EOF:
        case ZIP_ER_MULTIDISK: return {ReadFault::zip_damaged};
        case ZIP_ER_CRC:
        case ZIP_ER_ZLIB:
        case ZIP_ER_COMPRESSED_DATA: return {ReadFault::zip_checksum};
        case ZIP_ER_COMPNOTSUPP: return {ReadFault::zip_method};
        case ZIP_ER_ENCRNOTSUPP:
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD: return {ReadFault::encrypted};
        case ZIP_ER_MEMORY: throw std::bad_alloc();
        case ZIP_ER_OPEN:
        case ZIP_ER_READ:
        case ZIP_ER_SEEK:
        case ZIP_ER_TELL: return {ReadFault::cannot_read_file};
        default: {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            // The text belongs to `error`, so it is copied into the failure before zip_error_fini
            // releases it.
            ReadFailure failure{ReadFault::zip_other, {zip_error_strerror(&error)}};
            zip_error_fini(&error);
            return failure;
        }
    }
}

ZipArchive::ZipArchive(const std::filesystem::path& path, std::uint64_t total_limit) : total_limit_(total_limit) {
    int code = ZIP_ER_OK;
    archive_ = open_archive(path, ZIP_RDONLY | ZIP_CHECKCONS, code);
    // Throwing from the constructor means the destructor does not run, so zip_discard never gets
    // this null pointer.
    if (archive_ == nullptr) throw ReadError(zip_failure(code));
}

// Discarding closes the archive without writing anything back.
ZipArchive::~ZipArchive() { zip_discard(archive_); }

std::optional<std::string> ZipArchive::find(const std::string& name) const {
    // The exact spelling goes first, so it wins when two entries differ only in letter case.
    zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
    if (index < 0) index = zip_name_locate(archive_, name.c_str(), ZIP_FL_NOCASE);
    if (index < 0) return std::nullopt;
    return std::string(zip_get_name(archive_, static_cast<zip_uint64_t>(index), 0));
}

ZipEntry ZipArchive::open(const std::string& name, std::uint64_t limit) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive_, name.c_str(), 0, &stat) != 0)
        throw ReadError(zip_failure(zip_error_code_zip(zip_get_error(archive_))));
    // The declared size can lie, so `read` counts as well; this only refuses an honest bomb early.
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > limit) throw too_large(name, limit);
    // Opened by the index just examined, so the size check and the reading concern the same entry.
    zip_file_t* file = zip_fopen_index(archive_, stat.index, 0);
    if (file == nullptr) throw ReadError(zip_failure(zip_error_code_zip(zip_get_error(archive_))));
    return ZipEntry(file, name, limit, inflated_, total_limit_, elements_);
}

ZipEntry::ZipEntry(zip_file* file, std::string name, std::uint64_t limit, std::uint64_t& total,
                   std::uint64_t total_limit, std::uint64_t& elements)
    : file_(file),
      name_(std::move(name)),
      limit_(limit),
      total_(&total),
      total_limit_(total_limit),
      elements_(&elements) {}

// The source gives up its file handle, so just one of the two closes it; the shared totals stay
// with the archive, and the bytes counted so far carry over.
ZipEntry::ZipEntry(ZipEntry&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      name_(std::move(other.name_)),
      limit_(other.limit_),
      inflated_(other.inflated_),
      total_(other.total_),
      total_limit_(other.total_limit_),
      elements_(other.elements_) {}

ZipEntry::~ZipEntry() {
    if (file_ != nullptr) zip_fclose(file_);
}

std::size_t ZipEntry::read(char* buffer, std::size_t size) {
    const zip_int64_t count = zip_fread(file_, buffer, size);
    // libzip compares the checksum once the entry's end is reached, so a damaged part can fail
    // here after earlier reads have already handed out data.
    if (count < 0) throw ReadError(zip_failure(zip_error_code_zip(zip_file_get_error(file_))));
    inflated_ += static_cast<std::uint64_t>(count);
    // Checked after the bytes are inflated but before they are handed on: the overshoot is at most
    // one buffer, and an entry of exactly `limit_` bytes passes.
    if (inflated_ > limit_) throw too_large(name_, limit_);
    *total_ += static_cast<std::uint64_t>(count);
    // With limits of 256 MiB for a part and 320 MiB in all, two parts of 200 MiB each pass the
    // check above, yet the second stops here once it goes beyond 120 MiB.
    if (*total_ > total_limit_) {
        throw ReadError(ReadFault::archive_too_large, {megabytes(total_limit_)});
    }
    return static_cast<std::size_t>(count);
}

void ZipEntry::count_elements(std::uint64_t count) {
    *elements_ += count;
    if (*elements_ > kArchiveElementLimit) {
        throw ReadError(ReadFault::too_many_elements, {name_, std::to_string(kArchiveElementLimit)});
    }
}

}  // namespace spreadsheet
