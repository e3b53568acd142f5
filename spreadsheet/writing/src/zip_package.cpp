/*
 * Zips parts into an archive held in memory and hands its bytes back in a string. zip_package
 * opens a libzip archive over a growing buffer and add_parts registers the parts, but the
 * compressing and writing happen when the archive is closed, so read_all can copy the buffer out
 * only after that. A failure at any step comes back as an error code.
 */
#include "zip_package.h"

#include <cstdio>
#include <memory>
#include <string>

#include <zip.h>

#include "xlsx_error.h"

namespace spreadsheet {

namespace {

constexpr zip_uint32_t kDeflateLevel = 1;

// Ties init and fini to a scope, so that every return of zip_package releases what libzip put into
// the error.
struct ZipError {
    zip_error_t error;
    ZipError() { zip_error_init(&error); }
    ~ZipError() { zip_error_fini(&error); }
    ZipError(const ZipError&) = delete;
    ZipError& operator=(const ZipError&) = delete;
};

// The archive is built in memory, so the system errors libzip can meet are those of memory.
std::error_code error_of(const zip_error_t* error) {
    if (zip_error_code_zip(error) == ZIP_ER_MEMORY) return std::make_error_code(std::errc::not_enough_memory);
    return make_error_code(XlsxError::package_failed);
}

struct SourceRelease {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceRelease>;

std::error_code add_parts(zip_t* archive, const std::vector<PackagePart>& parts) {
    for (const PackagePart& part : parts) {
        // The last 0 tells libzip not to free the bytes, which belong to the caller; it reads them
        // only when zip_close runs.
        zip_source_t* content = zip_source_buffer(archive, part.content.data(), part.content.size(), 0);
        if (content == nullptr) return error_of(zip_get_error(archive));
        const std::string name(part.name);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), content, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A successful add takes over the source; after a failed one it is still ours to free.
            zip_source_free(content);
            return error_of(zip_get_error(archive));
        }
        if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, kDeflateLevel) != 0) {
            return error_of(zip_get_error(archive));
        }
    }
    return {};
}

std::error_code read_all(zip_source_t* source, std::string& bytes) {
    if (zip_source_open(source) != 0) return error_of(zip_source_error(source));
    std::error_code error;
    if (zip_source_seek(source, 0, SEEK_END) != 0) error = error_of(zip_source_error(source));
    // The position at the end is the size; the -1 after a failed seek is never used as a length.
    const zip_int64_t size = error ? -1 : zip_source_tell(source);
    if (!error && (size < 0 || zip_source_seek(source, 0, SEEK_SET) != 0)) error = error_of(zip_source_error(source));
    if (!error) {
        bytes.resize(static_cast<std::size_t>(size));
        // A short read is a failure too, reported as package_failed if libzip itself noted no
        // error.
        if (zip_source_read(source, bytes.data(), static_cast<zip_uint64_t>(size)) != size) {
            error = error_of(zip_source_error(source));
        }
    }
    zip_source_close(source);
    return error;
}

}  // namespace

std::error_code zip_package(const std::vector<PackagePart>& parts, std::string& archive) {
    ZipError error;
    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error.error));
    if (!buffer) return error_of(&error.error);
    zip_t* zip = zip_open_from_source(buffer.get(), ZIP_CREATE | ZIP_TRUNCATE, &error.error);
    if (zip == nullptr) return error_of(&error.error);
    // The archive frees its source when it closes; the bytes it wrote there are still to be read.
    zip_source_keep(buffer.get());
    if (const std::error_code added = add_parts(zip, parts)) {
        zip_discard(zip);
        return added;
    }
    // A failed close leaves the archive allocated, so it is discarded, but only after its error
    // has been read out of it.
    if (zip_close(zip) != 0) {
        const std::error_code closed = error_of(zip_get_error(zip));
        zip_discard(zip);
        return closed;
    }
    return read_all(buffer.get(), archive);
}

}  // namespace spreadsheet
