/*
 * Builds small workbook packages with libzip and patches the bytes of finished ones.
 * workbook_parts composes the XML as a map from part name to content, and write_zip stores such a
 * map as an archive. write_zip_with_blank_sheet swaps the sheet part for a callback that produces
 * its bytes on demand, so a huge sheet needs no memory of its size. libzip reads its sources only
 * when the archive is closed, so the strings and the callback's state must stay alive until
 * close_archive returns. forge_declared_size works on a file that is already written.
 */
#include "tests/spreadsheet/reader_test_zip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <zip.h>

namespace {

const char* const kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Used both as the `r` namespace of the workbook part and as the prefix of each relationship's
// type.
const char* const kRelationshipTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

std::string relationship(const std::string& id, const std::string& type, const std::string& target) {
    return "<Relationship Id=\"" + id + "\" Type=\"" + kRelationshipTypes + "/" + type + "\" Target=\"" + target +
           "\"/>";
}

// ZIP_TRUNCATE starts from an empty archive even if the file exists. The caller owns the handle
// and must end it with close_archive or zip_discard.
zip_t* create_archive(const std::filesystem::path& path) {
    int error = 0;
    // The temporary folders the tests write into have plain ASCII paths, which libzip's char* call takes
    // on every platform.
    zip_t* archive = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) throw std::runtime_error("cannot create " + path.string());
    return archive;
}

// The final 0 tells libzip not to free the buffer; it is not copied either, so `content` must
// outlive the close.
void add_part(zip_t* archive, const std::string& name, const std::string& content) {
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    if (source == nullptr || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
        // The archive takes over a source only when adding succeeds; after a failure it still
        // belongs to this function. The archive itself is left to the caller.
        zip_source_free(source);
        throw std::runtime_error("cannot add " + name);
    }
}

void close_archive(zip_t* archive) {
    if (zip_close(archive) != 0) {
        // A failed close leaves the archive open, and the message belongs to it, so the text is
        // copied before zip_discard frees both.
        const std::string message = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot write zip: " + message);
    }
}

// Well-formed as far as it goes: the start of a sheet, then nothing but spaces.
struct BlankSheetSource {
    std::uint64_t size;
    // The next byte to serve, from 0 up to `size`; opening the source rewinds it.
    std::uint64_t offset = 0;
};

const std::string kSheetStart = "<worksheet><sheetData>";

// libzip's source callback: `state` is the BlankSheetSource, and the meaning of `data` and of the
// result depends on the command. Commands it does not handle return -1.
zip_int64_t serve_blank_sheet(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto& sheet = *static_cast<BlankSheetSource*>(state);
    switch (command) {
        case ZIP_SOURCE_OPEN: sheet.offset = 0; return 0;
        case ZIP_SOURCE_READ: {
            // Capped at what is left, so once offset reaches size the count is 0, which libzip
            // takes as the end of the data.
            const std::uint64_t count = std::min<std::uint64_t>(length, sheet.size - sheet.offset);
            auto* out = static_cast<char*>(data);
            std::memset(out, ' ', count);
            // Lays the part of the sheet start that falls into this read over the spaces. The
            // start is 22 bytes long: a read of 8 bytes at offset 10 copies bytes 10 to 17 into
            // out[0] to out[7], and a read from offset 22 on copies nothing.
            for (std::uint64_t i = sheet.offset; i < kSheetStart.size() && i < sheet.offset + count; ++i) {
                out[i - sheet.offset] = kSheetStart[i];
            }
            sheet.offset += count;
            return static_cast<zip_int64_t>(count);
        }
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->size = sheet.size;
            // libzip uses only the fields whose bit is set in `valid`.
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE: return 0;
        case ZIP_SOURCE_ERROR: return 2 * sizeof(int);
        // Readable only, so libzip reads it from front to back without seeking.
        case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_READABLE;
        default: return -1;
    }
}

// Lowest byte first, as zip headers store numbers: 0x01020304 becomes 04 03 02 01. The four bytes
// from `at` must already exist.
void put_le32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

// The arguments are pasted in as XML without escaping, so callers pass finished markup.
// Relationship ids count per .rels file, which is why rId1 means the workbook in one and the sheet
// in the other; targets are relative to the folder of the part they belong to.
ZipParts workbook_parts(const std::string& sheet_data, const std::string& shared_strings, const std::string& styles) {
    ZipParts parts;
    parts["[Content_Types].xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
    parts["_rels/.rels"] = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
                           relationship("rId1", "officeDocument", "xl/workbook.xml") + "</Relationships>";
    parts["xl/workbook.xml"] = std::string("<workbook xmlns=\"") + kMainNamespace + "\" xmlns:r=\"" +
                               kRelationshipTypes +
                               "\"><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    std::string relationships = relationship("rId1", "worksheet", "worksheets/sheet1.xml");
    // An empty argument leaves out both the part and its relationship, so neither appears without
    // the other.
    if (!shared_strings.empty()) {
        relationships += relationship("rId2", "sharedStrings", "sharedStrings.xml");
        parts["xl/sharedStrings.xml"] =
            std::string("<sst xmlns=\"") + kMainNamespace + "\">" + shared_strings + "</sst>";
    }
    if (!styles.empty()) {
        relationships += relationship("rId3", "styles", "styles.xml");
        parts["xl/styles.xml"] =
            std::string("<styleSheet xmlns=\"") + kMainNamespace + "\">" + styles + "</styleSheet>";
    }
    parts["xl/_rels/workbook.xml.rels"] =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + relationships +
        "</Relationships>";
    parts["xl/worksheets/sheet1.xml"] = std::string("<worksheet xmlns=\"") + kMainNamespace + "\"><sheetData>" +
                                        sheet_data + "</sheetData></worksheet>";
    return parts;
}

void write_zip(const std::filesystem::path& path, const ZipParts& parts) {
    zip_t* archive = create_archive(path);
    try {
        for (const auto& [name, content] : parts) add_part(archive, name, content);
    } catch (...) {
        // add_part throws without releasing the archive, so it is discarded here. close_archive
        // stays outside the try because it discards the archive itself on failure, and a second
        // discard would free it twice.
        zip_discard(archive);
        throw;
    }
    close_archive(archive);
}

void write_zip_with_blank_sheet(const std::filesystem::path& path, std::uint64_t size) {
    ZipParts parts = workbook_parts("");
    // The generated sheet is added under the same name without the overwrite flag, which fails if
    // the entry already exists.
    parts.erase("xl/worksheets/sheet1.xml");
    zip_t* archive = create_archive(path);
    // Lives on this stack frame, which is enough because close_archive below is what runs the
    // callback.
    BlankSheetSource sheet{size};
    for (const auto& [name, content] : parts) add_part(archive, name, content);
    zip_source_t* source = zip_source_function(archive, serve_blank_sheet, &sheet);
    const zip_int64_t index = zip_file_add(archive, "xl/worksheets/sheet1.xml", source, 0);
    if (index < 0) {
        zip_source_free(source);
        zip_discard(archive);
        throw std::runtime_error("cannot add the blank sheet");
    }
    // Level 1 is deflate's fastest; a long run of spaces still shrinks to a small fraction.
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
    close_archive(archive);
}

// Only the declared sizes change; the compressed data and the checksums stay as they were. If no
// entry matches, the file is written back unchanged.
void forge_declared_size(const std::filesystem::path& path, const std::string& name, std::uint32_t size) {
    std::string bytes = read_bytes(path);
    // Local header: signature, then the uncompressed size at offset 22 and the name at offset 30.
    // Central directory entry: the uncompressed size at offset 24 and the name at offset 46.
    for (std::size_t at = 0; (at = bytes.find("PK\x03\x04", at)) != std::string::npos; at += 4) {
        if (bytes.compare(at + 30, name.size(), name) == 0) put_le32(bytes, at + 22, size);
    }
    for (std::size_t at = 0; (at = bytes.find("PK\x01\x02", at)) != std::string::npos; at += 4) {
        if (bytes.compare(at + 46, name.size(), name) == 0) put_le32(bytes, at + 24, size);
    }
    write_bytes(path, bytes);
}

std::string read_bytes(const std::filesystem::path& path) {
    // Binary mode keeps Windows from translating line ends. A file that cannot be opened yields an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file when
    // the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
