/*
 * Turns a copy pass and its pairs into framed, checksummed records and back. The writers lay out
 * fields in exactly the order in which read_header and read_entries take them, so each writer and
 * its reader must change together. On the way in, record_at cuts one record off the bytes and
 * checks it, and a Reader then walks its payload. summarize needs just the header and the last few
 * bytes, whereas parse goes through every record and gives up on the first that does not fit.
 */
#include "copies/copy_record_format.h"

#include <chrono>
#include <cstdint>

#include "journal/crc32.h"
#include "journal/journal_format.h"

namespace engine::copy_format {
namespace {

// These bits are stored in the header's flags byte, so changing their values would misread records
// already on disk.
constexpr std::uint8_t single_source_flag = 1;
constexpr std::uint8_t cancelled_flag = 2;
// A record's type, length and checksum around its payload.
constexpr std::size_t framing_bytes = 9;

// Reads little-endian numbers and length-prefixed byte strings; any read past the end fails the reader.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    // The lowest byte comes first: the bytes 0x34 0x12 read with size 2 give 0x1234. A failure
    // sticks, so a caller may make a whole row of reads and check once at the end.
    std::optional<std::uint64_t> number(int size) {
        if (failed_ || bytes_.size() - at_ < static_cast<std::size_t>(size)) return fail<std::uint64_t>();
        std::uint64_t v = 0;
        for (int i = 0; i < size; ++i)
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
        at_ += static_cast<std::size_t>(size);
        return v;
    }
    // The length is compared with what is left before anything is copied, so a damaged length
    // cannot ask for a huge string. An empty string is a valid result, distinct from nothing.
    std::optional<std::string> text() {
        const auto size = number(4);
        if (!size || bytes_.size() - at_ < *size) return fail<std::string>();
        std::string s(bytes_.substr(at_, *size));
        at_ += *size;
        return s;
    }
    bool failed() const { return failed_; }
    bool at_end() const { return !failed_ && at_ == bytes_.size(); }
    std::size_t left() const { return bytes_.size() - at_; }

private:
    template <typename T>
    std::optional<T> fail() {
        failed_ = true;
        return std::nullopt;
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

// The payload is a view into the bytes given to record_at, so those must outlive the record;
// `size` counts the framing too and is how far parse moves on.
struct RawRecord {
    char type;
    std::string_view payload;
    std::size_t size;
};

// One whole record at the start of `rest`, or nothing when it is cut short or its checksum fails.
std::optional<RawRecord> record_at(std::string_view rest) {
    if (rest.size() < framing_bytes) return std::nullopt;
    Reader length_reader(rest.substr(1, 4));
    // The size check above ensures that these four bytes exist, so the number can be taken without
    // a test.
    const std::uint64_t length = *length_reader.number(4);
    if (rest.size() - framing_bytes < length) return std::nullopt;
    // With a 3-byte payload the type is at 0, the length at 1 to 4, the payload at 5 to 7 and the
    // checksum at 8 to 11, 12 bytes in all; the checksum covers the first 8.
    Reader check(rest.substr(5 + length, 4));
    if (crc32(rest.substr(0, 5 + length)) != check.number(4)) return std::nullopt;
    return RawRecord{rest[0], rest.substr(5, length), framing_bytes + length};
}

std::chrono::system_clock::time_point time_of(std::int64_t ns) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(ns)));
}

std::optional<CopyPass> read_header(std::string_view payload) {
    Reader r(payload);
    const auto started = r.number(8);
    const auto flags = r.number(1);
    auto source = r.text();
    auto output = r.text();
    const auto copied = r.number(4);
    const auto failed = r.number(4);
    // Reaching the exact end proves that every read above succeeded, which is what allows the
    // unchecked dereferences below. Leftover bytes are refused as well.
    if (!r.at_end()) return std::nullopt;
    CopyPass pass;
    pass.started = time_of(static_cast<std::int64_t>(*started));
    pass.single_source = (*flags & single_source_flag) != 0;
    pass.cancelled = (*flags & cancelled_flag) != 0;
    pass.source_folder = std::move(*source);
    pass.output_folder = std::move(*output);
    pass.copied = *copied;
    pass.failed = *failed;
    return pass;
}

bool read_entries(std::string_view payload, std::vector<CopyEntry>& entries) {
    Reader r(payload);
    // The 53 are one byte for `made`, 4-byte lengths for three strings and five 8-byte numbers: 1
    // + 12 + 40.
    const auto count = r.number(4);
    // Each pair takes at least 53 bytes, so a count the payload cannot hold is refused before reserving.
    if (!count || *count > r.left() / 53) return false;
    entries.reserve(entries.size() + *count);
    for (std::uint64_t i = 0; i < *count; ++i) {
        // The entry is added before its fields are read, so a failure leaves a half-filled one
        // behind; parse then discards the whole record.
        CopyEntry& entry = entries.emplace_back();
        const auto made = r.number(1);
        auto source = r.text();
        auto copy = r.text();
        const auto device = r.number(8);
        const auto number = r.number(8);
        const auto size = r.number(8);
        const auto modified = r.number(8);
        const auto held = r.number(8);
        auto failure = r.text();
        if (r.failed()) return false;
        entry.made = *made != 0;
        entry.source_name = std::move(*source);
        entry.copy_name = std::move(*copy);
        entry.stamp = {{*device, *number}, *size, static_cast<std::int64_t>(*modified), *held};
        entry.failure = std::move(*failure);
    }
    return r.at_end();
}

}  // namespace

std::string header_record(const CopyPass& pass) {
    const std::int64_t started_ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(pass.started.time_since_epoch()).count();
    const auto flags = static_cast<std::uint8_t>((pass.single_source ? single_source_flag : 0) |
                                                 (pass.cancelled ? cancelled_flag : 0));
    std::string out;
    journal::RecordWriter(out, 'H')
        .u64(static_cast<std::uint64_t>(started_ns))
        .u8(flags)
        .bytes(pass.source_folder)
        .bytes(pass.output_folder)
        .u32(static_cast<std::uint32_t>(pass.copied))
        .u32(static_cast<std::uint32_t>(pass.failed))
        .finish();
    return out;
}

std::string entries_record(const CopyEntry* first, std::size_t count) {
    std::string out;
    journal::RecordWriter record(out, 'C');
    record.u32(static_cast<std::uint32_t>(count));
    for (const CopyEntry* e = first; e != first + count; ++e) {
        record.u8(e->made ? 1 : 0).bytes(e->source_name).bytes(e->copy_name);
        record.u64(e->stamp.identity.device).u64(e->stamp.identity.number).u64(e->stamp.size);
        record.u64(static_cast<std::uint64_t>(e->stamp.modified_ns)).u64(e->stamp.entries).bytes(e->failure);
    }
    record.finish();
    return out;
}

// With no payload this record is exactly framing_bytes long, which lets summarize find it at a
// fixed distance from the end.
std::string undone_record() {
    std::string out;
    journal::RecordWriter(out, 'U').finish();
    return out;
}

// The header must lie whole within `head`, magic included; one that runs past it gives nothing,
// even if the file itself is sound.
std::optional<Summary> summarize(std::string_view head, std::string_view tail) {
    if (!head.starts_with(magic)) return std::nullopt;
    const std::optional<RawRecord> first = record_at(head.substr(magic.size()));
    if (!first || first->type != 'H') return std::nullopt;
    std::optional<CopyPass> pass = read_header(first->payload);
    if (!pass) return std::nullopt;
    Summary summary{std::move(*pass)};
    // A last record of any other kind leaves `undone` false without making the summary fail, since
    // these nine bytes are then usually the tail of an entries record.
    if (tail.size() >= framing_bytes) {
        const std::optional<RawRecord> last = record_at(tail.substr(tail.size() - framing_bytes));
        summary.undone = last && last->type == 'U' && last->size == framing_bytes;
    }
    return summary;
}

std::optional<CopyRecord> parse(std::string_view file_bytes) {
    if (!file_bytes.starts_with(magic)) return std::nullopt;
    CopyRecord record;
    bool have_header = false;
    for (std::size_t at = magic.size(); at < file_bytes.size();) {
        const std::optional<RawRecord> raw = record_at(file_bytes.substr(at));
        if (!raw) return std::nullopt;
        // A record is at least nine bytes long, so the loop moves forward each time.
        at += raw->size;
        if (!have_header) {
            std::optional<CopyPass> pass = raw->type == 'H' ? read_header(raw->payload) : std::nullopt;
            if (!pass) return std::nullopt;
            record.pass = std::move(*pass);
            have_header = true;
            continue;
        }
        // Entries may not follow an undone mark, but a second mark is accepted, so marking the
        // same pass twice leaves the file readable.
        if (raw->type == 'C' && !record.undone) {
            if (!read_entries(raw->payload, record.entries)) return std::nullopt;
        } else if (raw->type == 'U' && raw->payload.empty()) {
            record.undone = true;
        } else {
            return std::nullopt;
        }
    }
    // A file that stops between two records passes every checksum; the count catches it. A header
    // with 3 copied and 1 failed needs four entries.
    if (!have_header || record.entries.size() != record.pass.copied + record.pass.failed) return std::nullopt;
    return record;
}

}  // namespace engine::copy_format
