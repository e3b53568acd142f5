/*
 * Builds the bytes of journal records and reads them back with the checks that make a damaged file
 * refusable. On the writing side each function fills a RecordWriter and closes it with finish();
 * the header, final-pass, returned, failures, done and undone functions hand back one finished
 * record, while append_items_record() adds to a string the caller owns. On the reading side
 * parse() steps from record to record, has record_at() test the checksum, and passes the payload
 * to a reader that fills one shared Content. The number of items collected there, held against the
 * header's count, decides which record types may come next. summarize() skips that walk and looks
 * only at the header and the last few records. Field order is agreed by hand between each writing
 * function and its reader, so the two change together.
 */
#include "journal/journal_format.h"

#include <algorithm>

#include "engine/names/name_rules.h"
#include "engine/names/temporary_names.h"
#include "journal/crc32.h"
#include "rename/temporary_ids.h"

namespace engine::journal {
namespace {

void put_u32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

// Reads little-endian numbers and length-prefixed byte strings; any read past the end fails the reader.
class Reader {
public:
    // Holds a view, not a copy: the bytes must outlive the reader and any view that raw() gives
    // out.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    // The lowest byte comes first, so 01 02 00 00 reads as 0x0201, or 513. The cast to unsigned
    // char keeps a byte of 0x80 or more from being sign-extended over the higher bits. A failed
    // read leaves the position where it was, so a later, shorter read may still succeed; callers
    // therefore have to test each value they took.
    std::optional<std::uint64_t> number(int size) {
        // Subtracting cannot wrap, because at_ only advances by sizes already found to fit.
        if (bytes_.size() - at_ < static_cast<std::size_t>(size)) return std::nullopt;
        std::uint64_t v = 0;
        for (int i = 0; i < size; ++i)
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
        at_ += static_cast<std::size_t>(size);
        return v;
    }
    std::optional<std::uint32_t> u32() {
        const auto v = number(4);
        return v ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*v)) : std::nullopt;
    }
    std::optional<std::string_view> raw(std::size_t size) {
        if (bytes_.size() - at_ < size) return std::nullopt;
        const std::string_view s = bytes_.substr(at_, size);
        at_ += size;
        return s;
    }
    // The length comes from the file, but raw() holds it against the bytes left before anything is
    // copied, so a huge length costs no memory.
    std::optional<std::string> text() {
        const auto size = u32();
        if (!size) return std::nullopt;
        const auto s = raw(*size);
        return s ? std::optional<std::string>(*s) : std::nullopt;
    }
    std::size_t left() const { return bytes_.size() - at_; }
    bool at_end() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// One whole record at the start of `rest`, or nothing when it is cut short or its checksum fails.
struct RawRecord {
    // The payload is a view into the file's bytes. The size counts the whole record, 9 bytes more
    // than the payload, and is how far parse() moves on.
    char type;
    std::string_view payload;
    std::size_t size;
};

std::optional<RawRecord> record_at(std::string_view rest) {
    // Nine bytes is the smallest record: 1 for the type, 4 for the length, 4 for the checksum, and
    // an empty payload.
    if (rest.size() < 9) return std::nullopt;
    Reader header(rest.substr(1, 4));
    const std::uint32_t length = *header.u32();
    // The length is compared with what is left after the 9 fixed bytes; nothing is added to it
    // first, so no value of it can overflow the test.
    if (rest.size() - 9 < length) return std::nullopt;
    Reader check(rest.substr(5 + std::size_t{length}, 4));
    if (crc32(rest.substr(0, 5 + std::size_t{length})) != check.u32()) return std::nullopt;
    return RawRecord{rest[0], rest.substr(5, length), 9 + std::size_t{length}};
}

// All fields are read first and tested together, and leftover bytes fail the header too. The
// target is written only after the checks pass.
bool read_header(std::string_view payload, Header& header) {
    Reader r(payload);
    const auto started = r.number(8);
    const auto kind = r.number(1);
    auto folder = r.text();
    const auto device = r.number(8);
    const auto number = r.number(8);
    auto takes_back = r.text();
    const auto items = r.u32();
    if (!started || !kind || !folder || !device || !number || !takes_back || !items || !r.at_end()) return false;
    // Checked before the cast, so a number above undo never becomes a RunKind. A kind with a
    // higher value would be refused until this bound is raised.
    if (*kind > static_cast<std::uint64_t>(RunKind::undo)) return false;
    header.started_ns = static_cast<std::int64_t>(*started);
    header.kind = static_cast<RunKind>(*kind);
    header.folder = std::move(*folder);
    header.folder_identity = {*device, *number};
    header.takes_back = std::move(*takes_back);
    header.items = *items;
    return true;
}

// The journal keeps only the identifier and a length, since the rest can be cut from the old name:
// with a suffix length of 3, the first 3 bytes of the old name's extension are used. A length
// beyond the extension takes all of it. `id_bytes` must hold at least id.size() bytes.
std::string temp_name_of(const std::string& old_name, std::string_view id_bytes, std::uint16_t suffix_length) {
    TempId id{};
    std::copy_n(id_bytes.begin(), id.size(), id.begin());
    const std::string_view old = old_name;
    const std::string_view ext = old.substr(old.size() - extension_size(old));
    return temporary_name(id, ext.substr(0, suffix_length));
}

// Called once per 'I' record, each adding to the items already read. The sum may not pass the
// header's count: with 5000 planned and 4096 read, the next record may bring at most 904. The 34
// bytes are two 4-byte name lengths, the 16-byte identifier, the 2-byte suffix length and the
// 8-byte file number.
bool read_items(std::string_view payload, Content& content) {
    Reader r(payload);
    const auto count = r.u32();
    // Each item takes at least 34 bytes, so a count the payload cannot hold is refused before reserving.
    if (!count || *count > r.left() / 34 || content.items.size() + *count > content.header.items) return false;
    for (std::uint32_t i = 0; i < *count; ++i) {
        auto old_name = r.text();
        const auto hex = r.raw(16);
        const auto suffix_length = r.number(2);
        auto final_name = r.text();
        const auto inode = r.number(8);
        if (!old_name || !hex || !suffix_length || !final_name || !inode) return false;
        // Has to come before the push_back, which moves the old name away.
        std::string temp_name = temp_name_of(*old_name, *hex, static_cast<std::uint16_t>(*suffix_length));
        content.items.push_back({std::move(*old_name), std::move(temp_name), std::move(*final_name), *inode});
    }
    return r.at_end();
}

bool read_final_pass(std::string_view payload, Content& content) {
    Reader r(payload);
    // Items enter the final pass unless listed, so the record names only the exceptions.
    std::vector<bool> enters(content.items.size(), true);
    const auto excluded = r.u32();
    if (!excluded) return false;
    // The count needs no bound of its own: nothing is reserved for it, and one that is too large
    // ends at the first index that cannot be read.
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
        // Replaces the name from the plan, which may have been empty until now. If an index is
        // repeated, the last name holds.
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
    // Assigning rather than inserting lets a later record for the same item replace the earlier
    // name.
    content.returned[*index] = std::move(*name);
    return r.at_end();
}

// The 19 bytes are 1 + 1 + 4 + 1 for the fixed fields and three 4-byte name lengths. The bound
// keeps a false count from reserving far more than the payload could fill.
bool read_failures(std::string_view payload, Content& content) {
    Reader r(payload);
    const auto count = r.u32();
    // Each failure takes at least 19 bytes.
    if (!count || *count > r.left() / 19) return false;
    content.failures.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto reason = r.number(1);
        const auto rest = r.number(1);
        const auto error = r.u32();
        const auto platform = r.number(1);
        auto old_name = r.text();
        auto new_name = r.text();
        auto rest_name = r.text();
        if (!reason || !rest || !error || !platform || !old_name || !new_name || !rest_name) return false;
        content.failures.push_back({static_cast<std::uint8_t>(*reason),
                                    static_cast<std::uint8_t>(*rest),
                                    {static_cast<std::int32_t>(*error), static_cast<std::uint8_t>(*platform)},
                                    std::move(*old_name),
                                    std::move(*new_name),
                                    std::move(*rest_name)});
    }
    return r.at_end();
}

// Shared by parse() and summarize(); the payload must be exactly 8 bytes.
std::optional<Counts> read_counts(std::string_view payload) {
    Reader r(payload);
    const auto renamed = r.u32();
    const auto failed = r.u32();
    if (!renamed || !failed || !r.at_end()) return std::nullopt;
    return Counts{*renamed, *failed};
}

// A record after the plan; false when it contradicts what came before.
bool read_record(char type, std::string_view payload, Content& content) {
    // With a header of zero items the plan is whole at once, and an 'I' record is then refused.
    const bool plan_whole = content.items.size() == content.header.items;
    switch (type) {
        case 'I': return !plan_whole && read_items(payload, content);
        case 'F': return plan_whole && !content.final_pass_begun && !content.done && read_final_pass(payload, content);
        // May occur many times, before or after 'F', but not after 'D'.
        case 'R': return plan_whole && !content.done && read_returned(payload, content);
        case 'E': return plan_whole && !content.done && content.failures.empty() && read_failures(payload, content);
        case 'D': {
            if (!plan_whole || content.done) return false;
            content.done = read_counts(payload);
            return content.done.has_value();
        }
        // Needs no 'D' before it, since a run that was cut short can be taken back as well. The
        // flag is set before the test, which does no harm because parse() drops the whole content
        // on false.
        case 'U': content.undone = true; return plan_whole && payload.empty();
        default: return false;
    }
}

// The first format: one 'P' record holds the folder as given and the whole plan with full temporary names.
bool read_first_plan(std::string_view payload, Content& content) {
    Reader r(payload);
    const auto started = r.number(8);
    auto folder = r.text();
    const auto count = r.u32();
    if (!started || !folder || !count) return false;
    content.header.started_ns = static_cast<std::int64_t>(*started);
    content.header.folder = std::move(*folder);
    // An item takes at least 20 bytes here: three 4-byte name lengths and an 8-byte file number.
    if (*count > payload.size() / 20) return false;
    content.header.items = *count;
    content.items.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        auto old_name = r.text();
        auto temp_name = r.text();
        auto final_name = r.text();
        const auto inode = r.number(8);
        if (!old_name || !temp_name || !final_name || !inode) return false;
        content.items.push_back({std::move(*old_name), std::move(*temp_name), std::move(*final_name), *inode});
    }
    return r.at_end();
}

bool read_first_format_record(char type, std::string_view payload, Content& content) {
    switch (type) {
        case 'D': {
            Reader r(payload);
            const auto renamed = r.u32();
            if (content.done || !renamed || !r.at_end()) return false;
            // This format stores only the number renamed, so the failures are worked out: 10 items
            // with 7 renamed give 3. The min() keeps a count above the plan, say 12 of 10, at 0
            // instead of wrapping around.
            const auto failed =
                static_cast<std::uint32_t>(content.items.size()) - std::min(*renamed, content.header.items);
            content.done = Counts{*renamed, failed};
            return true;
        }
        // These three have the same payload in both formats and obey the same order rules; 'I' and
        // 'E' are refused here.
        case 'F':
        case 'R':
        case 'U': return read_record(type, payload, content);
        default: return false;
    }
}

}  // namespace

// The start is kept as an offset, because the string may move its storage as it grows and may
// already hold other records. Four zero bytes hold the place of the length. Until finish() runs,
// only this record's payload may be appended to the string.
RecordWriter::RecordWriter(std::string& out, char type) : out_(out), start_(out.size()) {
    out_.push_back(type);
    put_u32(out_, 0);
}

RecordWriter& RecordWriter::u8(std::uint8_t v) {
    out_.push_back(static_cast<char>(v));
    return *this;
}

RecordWriter& RecordWriter::u32(std::uint32_t v) {
    put_u32(out_, v);
    return *this;
}

// Low half first, so that the eight bytes are in the order Reader::number(8) expects.
RecordWriter& RecordWriter::u64(std::uint64_t v) {
    put_u32(out_, static_cast<std::uint32_t>(v));
    put_u32(out_, static_cast<std::uint32_t>(v >> 32));
    return *this;
}

// Writes no length, so the reader must know the size beforehand, as read_items() does with its 16
// bytes.
RecordWriter& RecordWriter::raw(std::string_view s) {
    out_.append(s);
    return *this;
}

RecordWriter& RecordWriter::bytes(std::string_view s) {
    put_u32(out_, static_cast<std::uint32_t>(s.size()));
    out_.append(s);
    return *this;
}

void RecordWriter::finish() {
    // The 5 bytes taken off are the type and the length field. A 'D' record stands at 13 bytes
    // here, giving a length of 8, and ends at 17 with its checksum.
    const auto length = static_cast<std::uint32_t>(out_.size() - start_ - 5);
    for (int i = 0; i < 4; ++i)
        out_[start_ + 1 + static_cast<std::size_t>(i)] = static_cast<char>((length >> (8 * i)) & 0xFFu);
    // Must follow the filling in of the length, which the checksum covers.
    put_u32(out_, crc32(std::string_view(out_).substr(start_)));
}

std::string header_record(const Header& header) {
    std::string out;
    RecordWriter(out, 'H')
        .u64(static_cast<std::uint64_t>(header.started_ns))
        .u8(static_cast<std::uint8_t>(header.kind))
        .bytes(header.folder)
        .u64(header.folder_identity.device)
        .u64(header.folder_identity.number)
        .bytes(header.takes_back)
        .u32(header.items)
        .finish();
    return out;
}

// `item_at` is asked for 0 to count - 1 within this record; a caller that splits its plan adds its
// own offset, as RunJournal::begin() does. The names are copied at once, so the views need to last
// only for their turn of the loop.
void append_items_record(std::string& out, std::size_t count, const std::function<ItemView(std::size_t)>& item_at) {
    RecordWriter record(out, 'I');
    record.u32(static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const ItemView item = item_at(i);
        record.bytes(item.old_name)
            .raw(std::string_view(reinterpret_cast<const char*>(item.temp_id.data()), item.temp_id.size()));
        // The suffix length is written by hand as two bytes, low one first: 300 becomes 2C 01.
        // Going straight to `out` is sound because the writer appends to that same string.
        out.push_back(static_cast<char>(item.temp_suffix_length & 0xFFu));
        out.push_back(static_cast<char>(item.temp_suffix_length >> 8));
        record.bytes(item.final_name).u64(item.inode);
    }
    record.finish();
}

// Both counts are written even when a list is empty, as the reader expects them. An index at or
// beyond the plan's size makes read_final_pass() refuse the record, and with it the journal.
std::string final_pass_record(const std::vector<std::uint32_t>& staying,
                              const std::vector<std::pair<std::uint32_t, std::string_view>>& finals) {
    std::string out;
    RecordWriter record(out, 'F');
    record.u32(static_cast<std::uint32_t>(staying.size()));
    for (const std::uint32_t index : staying) record.u32(index);
    record.u32(static_cast<std::uint32_t>(finals.size()));
    for (const auto& [index, name] : finals) record.u32(index).bytes(name);
    record.finish();
    return out;
}

std::string returned_record(std::uint32_t index, std::string_view name) {
    std::string out;
    RecordWriter(out, 'R').u32(index).bytes(name).finish();
    return out;
}

std::string failures_record(const std::vector<Failure>& failures) {
    std::string out;
    RecordWriter record(out, 'E');
    record.u32(static_cast<std::uint32_t>(failures.size()));
    for (const Failure& f : failures) {
        // The cast keeps the bits of a negative error value; the reader casts back, so -1 returns
        // as -1.
        record.u8(f.reason).u8(f.rest).u32(static_cast<std::uint32_t>(f.error.value)).u8(f.error.platform);
        record.bytes(f.old_name).bytes(f.new_name).bytes(f.rest_name);
    }
    record.finish();
    return out;
}

// summarize() finds this record by its size of 17 bytes, so a change to the payload must be
// matched there.
std::string done_record(Counts counts) {
    std::string out;
    RecordWriter(out, 'D').u32(counts.renamed).u32(counts.failed).finish();
    return out;
}

std::string undone_record() {
    std::string out;
    RecordWriter(out, 'U').finish();
    return out;
}

std::optional<Content> parse(std::string_view file_bytes) {
    const bool first_format = file_bytes.starts_with(first_magic);
    if (!first_format && !file_bytes.starts_with(magic)) return std::nullopt;
    // Both magic numbers are 8 bytes long, so one offset serves either format.
    std::size_t at = magic.size();
    Content content;
    bool have_header = false;
    while (at < file_bytes.size()) {
        const std::string_view rest = file_bytes.substr(at);
        const std::optional<RawRecord> record = record_at(rest);
        if (!record) {
            // A record cut short at the end is what a crash while appending leaves: the journal holds what
            // came before it. A bad record with more after it is damage, and nothing of the file is trusted.
            Reader header(rest.size() >= 5 ? rest.substr(1, 4) : std::string_view());
            // With fewer than 5 bytes left there is no length to read; the empty view then yields
            // nothing, which counts as cut short.
            const auto length = header.u32();
            // With 30 bytes left and a length of 40, the record would need 49 and so runs past the
            // end. If it fits and only its checksum is wrong, it is damage, even as the last
            // record.
            const bool runs_to_end = !length || rest.size() < 9 + std::size_t{*length};
            const bool plan_whole = have_header && content.items.size() == content.header.items;
            if (runs_to_end && plan_whole) return content;
            return std::nullopt;
        }
        bool read = false;
        // The first record must be the header, or the whole plan in the first format. A second one
        // is refused, since neither later reader accepts 'H' or 'P'.
        if (!have_header) {
            read = first_format ? record->type == 'P' && read_first_plan(record->payload, content)
                                : record->type == 'H' && read_header(record->payload, content.header);
        } else {
            read = first_format ? read_first_format_record(record->type, record->payload, content)
                                : read_record(record->type, record->payload, content);
        }
        if (!read) return std::nullopt;
        have_header = true;
        at += record->size;
    }
    // Catches a file that stops cleanly between records but too early: nothing after the magic
    // number, or fewer items than the header promises.
    if (!have_header || content.items.size() != content.header.items) return std::nullopt;
    if (content.enters_final_pass.empty()) content.enters_final_pass.assign(content.items.size(), false);
    return content;
}

std::optional<Summary> summarize(std::string_view head, std::string_view tail) {
    if (!head.starts_with(magic)) return std::nullopt;
    const std::optional<RawRecord> first = record_at(head.substr(magic.size()));
    Summary summary;
    if (!first || first->type != 'H' || !read_header(first->payload, summary.header)) return std::nullopt;
    // The run's end is told by its last records, which are small and fixed in size: "U", or "D" then "U".
    constexpr std::size_t undone_size = 9;
    // The 9 fixed bytes and two 4-byte counts.
    constexpr std::size_t done_size = 17;
    // Takes the last `size` bytes as a record. The size is compared as well, because record_at()
    // also accepts a shorter record with bytes behind it.
    auto ends_with = [](std::string_view bytes, char type, std::size_t size) -> std::optional<RawRecord> {
        if (bytes.size() < size) return std::nullopt;
        const std::optional<RawRecord> r = record_at(bytes.substr(bytes.size() - size));
        if (!r || r->type != type || r->size != size) return std::nullopt;
        return r;
    };
    std::string_view rest = tail;
    if (ends_with(rest, 'U', undone_size)) {
        summary.undone = true;
        // Uncovers a 'D' that stands before the 'U'; together they take 26 bytes, well within
        // summary_tail_bytes.
        rest.remove_suffix(undone_size);
    }
    if (const auto done = ends_with(rest, 'D', done_size)) summary.done = read_counts(done->payload);
    return summary;
}

}  // namespace engine::journal
