/*
 * Writes and reads the bytes of a journal as a chain of self-checking records. RecordWriter
 * appends a header with an empty length, takes the payload field by field, and closes the record
 * in finish(). In the other direction, parse() checks the magic, walks from record to record,
 * verifies each checksum before its payload is interpreted, and builds up one Content. The first
 * record must be the plan, because the later ones refer to its items by index. Both sides must
 * agree on field order and on little-endian numbers.
 */
#include "engine/journal_format.h"

#include "engine/crc32.h"

namespace engine::journal {
namespace {

// Shifting fixes the byte order whatever the machine uses: 300 is written as 2C 01 00 00.
void put_u32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

// Reads little-endian numbers and length-prefixed byte strings; any read past the end fails the reader.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::uint64_t> number(int size) {
        // The position never passes the end, so this subtraction cannot wrap. On failure the
        // position stays where it was.
        if (bytes_.size() - at_ < static_cast<std::size_t>(size)) return std::nullopt;
        std::uint64_t v = 0;
        // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended over
        // the higher bits.
        for (int i = 0; i < size; ++i)
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
        at_ += static_cast<std::size_t>(size);
        return v;
    }
    std::optional<std::uint32_t> u32() {
        const auto v = number(4);
        return v ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*v)) : std::nullopt;
    }
    std::optional<std::string> text() {
        const auto size = u32();
        // The length is compared with what is left before anything is copied, so a wrong length
        // cannot cause a large allocation.
        if (!size || bytes_.size() - at_ < *size) return std::nullopt;
        std::string s(bytes_.substr(at_, *size));
        at_ += *size;
        return s;
    }
    bool at_end() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

bool read_plan(std::string_view payload, Content& content) {
    Reader r(payload);
    const auto started = r.number(8);
    auto folder = r.text();
    const auto count = r.u32();
    if (!started || !folder || !count) return false;
    content.started_ns = static_cast<std::int64_t>(*started);
    content.folder = std::move(*folder);
    // Each item takes at least 20 bytes, so a count the payload cannot hold is refused before reserving.
    if (*count > payload.size() / 20) return false;
    // The limit above comes from the smallest item: three empty names of 4 length bytes each and
    // an 8-byte number make 20. A payload of 100 bytes can thus claim at most 5 items.
    content.items.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        auto old_name = r.text();
        auto temp_name = r.text();
        auto final_name = r.text();
        const auto inode = r.number(8);
        if (!old_name || !temp_name || !final_name || !inode) return false;
        content.items.push_back({std::move(*old_name), std::move(*temp_name), std::move(*final_name), *inode});
    }
    // Until an 'F' record is read no item counts as entering the final pass; the vector always has
    // one entry per item, so item indexes are valid in it.
    content.enters_final_pass.assign(content.items.size(), false);
    // Bytes left over after the last item make the plan invalid, as they do in the other record
    // readers.
    return r.at_end();
}

bool read_final_pass(std::string_view payload, Content& content) {
    Reader r(payload);
    // Everyone enters unless listed: with three items and the exclusion list {1}, the result is
    // true, false, true.
    std::vector<bool> enters(content.items.size(), true);
    const auto excluded = r.u32();
    if (!excluded) return false;
    for (std::uint32_t i = 0; i < *excluded; ++i) {
        const auto index = r.u32();
        if (!index || *index >= enters.size()) return false;
        enters[*index] = false;
    }
    const auto overridden = r.u32();
    if (!overridden) return false;
    for (std::uint32_t i = 0; i < *overridden; ++i) {
        const auto index = r.u32();
        auto final_name = r.text();
        if (!index || !final_name || *index >= enters.size()) return false;
        // Replaces the planned name, so later readers of the plan see the name the run settled on.
        content.items[*index].final_name = std::move(*final_name);
    }
    content.enters_final_pass = std::move(enters);
    content.final_pass_begun = true;
    return r.at_end();
}

bool read_returned(std::string_view payload, Content& content) {
    Reader r(payload);
    const auto index = r.u32();
    auto name = r.text();
    if (!index || !name || *index >= content.items.size()) return false;
    // A second record for the same item overwrites the first, which keeps only the latest name.
    content.returned[*index] = std::move(*name);
    return r.at_end();
}

bool read_record(char type, std::string_view payload, Content& content) {
    switch (type) {
        // The order of records is checked too: a final pass may begin once, and neither it nor a
        // return may follow 'D'. A reader that fails may leave content half filled, which is
        // harmless because parse() then discards it.
        case 'F': return !content.final_pass_begun && !content.renamed && read_final_pass(payload, content);
        case 'R': return !content.renamed && read_returned(payload, content);
        case 'D': {
            Reader r(payload);
            const auto renamed = r.u32();
            if (content.renamed || !renamed || !r.at_end()) return false;
            content.renamed = *renamed;
            return true;
        }
        case 'U': content.undone = true; return payload.empty();
        default: return false;
    }
}

}  // namespace

// The start is kept as an offset because the string may reallocate while it grows, and because it
// may already hold earlier records.
RecordWriter::RecordWriter(std::string& out, char type) : out_(out), start_(out.size()) {
    out_.push_back(type);
    put_u32(out_, 0);
}

RecordWriter& RecordWriter::u32(std::uint32_t v) {
    put_u32(out_, v);
    return *this;
}

// Low half first, which gives the same eight little-endian bytes that Reader::number(8) expects.
RecordWriter& RecordWriter::u64(std::uint64_t v) {
    put_u32(out_, static_cast<std::uint32_t>(v));
    put_u32(out_, static_cast<std::uint32_t>(v >> 32));
    return *this;
}

RecordWriter& RecordWriter::bytes(std::string_view s) {
    put_u32(out_, static_cast<std::uint32_t>(s.size()));
    out_.append(s);
    return *this;
}

// Must be called once, after the last field. The length goes in before the checksum is taken,
// since the checksum covers it. A 'D' record has 9 bytes at this point, so its length is 9 - 5 =
// 4, and the checksum brings it to 13.
void RecordWriter::finish() {
    const auto length = static_cast<std::uint32_t>(out_.size() - start_ - 5);
    for (int i = 0; i < 4; ++i)
        out_[start_ + 1 + static_cast<std::size_t>(i)] = static_cast<char>((length >> (8 * i)) & 0xFFu);
    put_u32(out_, crc32(std::string_view(out_).substr(start_)));
}

std::optional<Content> parse(std::string_view file_bytes) {
    if (!file_bytes.starts_with(magic)) return std::nullopt;
    std::size_t at = magic.size();
    Content content;
    bool have_plan = false;
    while (at < file_bytes.size()) {
        const std::string_view rest = file_bytes.substr(at);
        Reader header(rest.substr(1));
        const auto length = header.u32();
        // The length is widened before the addition, so that with a 64-bit size_t a value near the
        // 32-bit limit cannot wrap and seem to fit.
        const bool whole = length && rest.size() >= 1 + 4 + std::size_t{*length} + 4;
        // A record that does not fit takes all the remaining bytes as its size, which makes it
        // count as the tail in the test below.
        const std::size_t record_size = whole ? 1 + 4 + std::size_t{*length} + 4 : rest.size();
        bool valid = whole;
        if (valid) {
            Reader check(rest.substr(5 + *length, 4));
            valid = crc32(rest.substr(0, 5 + *length)) == check.u32();
        }
        if (!valid) {
            // A record cut short at the end is what a crash while appending leaves: the journal holds what
            // came before it. A bad record with more after it is damage, and nothing of the file is trusted.
            if (record_size == rest.size() && have_plan) return content;
            return std::nullopt;
        }
        const char type = rest[0];
        const std::string_view payload = rest.substr(5, *length);
        // A second 'P' ends up in read_record, which does not know that type and refuses it.
        const bool read = have_plan ? read_record(type, payload, content) : type == 'P' && read_plan(payload, content);
        // Here the checksum was right but the contents break the format, so the whole file is
        // refused, even if this is the last record.
        if (!read) return std::nullopt;
        have_plan = true;
        at += record_size;
    }
    if (!have_plan) return std::nullopt;
    return content;
}

}  // namespace engine::journal
