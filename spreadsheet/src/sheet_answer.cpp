/*
 * Carries the result of reading a workbook between processes as bytes: a fixed header, then either
 * the three arrays of a Sheet or the values of a ReadFailure. The two writers send these pieces in
 * order to a sink, and read_answer takes them back in the same order through a Cursor, checking
 * counts against the bytes left before it allocates or copies. Bytes that break the format raise
 * GarbledAnswer, while a well-formed refusal is thrown as the ReadError it describes.
 * sheet_from_helper looks at how the helper ended first and reports a garbled answer as a crash.
 */
#include "spreadsheet/sheet_answer.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace spreadsheet {

namespace {

constexpr char kMagic[4] = {'Q', 'F', 'R', 'W'};
// The reader accepts this exact number only, so it has to change with any change to the layout, or
// old bytes would be read as new ones.
constexpr std::uint32_t kVersion = 2;
enum class Kind : std::uint32_t { sheet = 1, refusal = 2 };

// Written and read as raw memory, so both sides must agree on byte order and field layout. Four
// 4-byte fields come before the 8-byte ones, which leaves no gap between them.
struct Header {
    char magic[4];
    std::uint32_t version;
    Kind kind;
    std::uint32_t reserved;
    // A sheet: its column count and the lengths of the three arrays; a refusal: its fault and detail in the
    // first two, its number of values and their bytes in all, each value a length and its bytes.
    std::uint64_t column_count;
    std::uint64_t text_count;
    std::uint64_t row_count;
    std::uint64_t text_bytes;
};

Header header_of(Kind kind) {
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kVersion;
    header.kind = kind;
    return header;
}

// Reads arrays out of the answer, refusing anything that would run past its end.
class Cursor {
public:
    explicit Cursor(const std::string& bytes) : bytes_(bytes) {}

    template <typename T>
    void take(T* out, std::uint64_t count) {
        // Divides instead of multiplying, since count * sizeof(T) could wrap: 2^61 items of 8
        // bytes would come to 0 and pass.
        if (count > (bytes_.size() - at_) / sizeof(T)) throw GarbledAnswer("answer cut short");
        // An empty array's storage may be null, which memcpy must not be given even for no bytes.
        if (count == 0) return;
        std::memcpy(static_cast<void*>(out), bytes_.data() + at_, count * sizeof(T));
        at_ += count * sizeof(T);
    }
    std::size_t at() const { return at_; }
    // Does no check of its own: the caller must have compared count with left(), or the
    // subtraction in left() would wrap.
    void skip(std::size_t count) { at_ += count; }
    std::size_t left() const { return bytes_.size() - at_; }

private:
    // A reference, so the string must outlive the cursor and stay unchanged while it is being
    // read.
    const std::string& bytes_;
    std::size_t at_ = 0;
};

ReadFault fault_of(std::uint64_t code) {
    if (code >= kReadFaultCount) throw GarbledAnswer("unknown fault");
    return static_cast<ReadFault>(code);
}

ReadFailure refusal_of(const Header& header, Cursor& cursor, const std::string& answer) {
    if (cursor.left() != header.text_bytes) throw GarbledAnswer("refusal of the wrong length");
    ReadFailure failure{fault_of(header.column_count), {}, fault_of(header.text_count)};
    if (failure.fault == ReadFault::none) throw GarbledAnswer("refusal without a fault");
    // Each value takes at least the 8 bytes of its length, so 22 bytes can hold no more than 2
    // values.
    if (header.row_count > cursor.left() / sizeof(std::uint64_t)) throw GarbledAnswer("value count out of range");
    for (std::uint64_t i = 0; i < header.row_count; ++i) {
        std::uint64_t size = 0;
        cursor.take(&size, 1);
        if (size > cursor.left()) throw GarbledAnswer("value cut short");
        failure.values.push_back(answer.substr(cursor.at(), static_cast<std::size_t>(size)));
        cursor.skip(static_cast<std::size_t>(size));
    }
    // Bytes left after the last value mean that the count and the total disagree.
    if (cursor.left() != 0) throw GarbledAnswer("refusal of the wrong length");
    return failure;
}

}  // namespace

// The order of the puts is the order in which read_answer takes the arrays. An empty array still
// leads to a put, with size 0 and a pointer that may be null.
void write_sheet_answer(const Sheet& sheet, const AnswerSink& put) {
    Header header = header_of(Kind::sheet);
    header.column_count = sheet.column_count;
    header.text_count = sheet.text_ends.size();
    header.row_count = sheet.rows.size();
    header.text_bytes = sheet.texts.size();
    put(&header, sizeof header);
    put(sheet.text_ends.data(), sheet.text_ends.size() * sizeof(std::uint32_t));
    put(sheet.rows.data(), sheet.rows.size() * sizeof(sheet.rows[0]));
    put(sheet.texts.data(), sheet.texts.size());
}

void write_error_answer(const ReadFailure& failure, const AnswerSink& put) {
    Header header = header_of(Kind::refusal);
    header.column_count = static_cast<std::uint64_t>(failure.fault);
    header.text_count = static_cast<std::uint64_t>(failure.detail);
    header.row_count = failure.values.size();
    // The values "7" and "32767" add (8 + 1) + (8 + 5) = 22 bytes.
    for (const std::string& value : failure.values) header.text_bytes += sizeof(std::uint64_t) + value.size();
    put(&header, sizeof header);
    for (const std::string& value : failure.values) {
        const std::uint64_t size = value.size();
        put(&size, sizeof size);
        put(value.data(), value.size());
    }
}

Sheet read_answer(std::string answer) {
    Cursor cursor(answer);
    Header header;
    cursor.take(&header, 1);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kVersion) {
        throw GarbledAnswer("not an answer of this version");
    }
    if (header.kind == Kind::refusal) throw ReadError(refusal_of(header, cursor, answer));
    if (header.kind != Kind::sheet) throw GarbledAnswer("unknown answer");

    Sheet sheet;
    sheet.column_count = static_cast<std::size_t>(header.column_count);
    // At least one end is required, because front() and back() below need an element.
    if (header.text_count == 0 || header.text_count > cursor.left() / sizeof(std::uint32_t)) {
        throw GarbledAnswer("text count out of range");
    }
    sheet.text_ends.resize(static_cast<std::size_t>(header.text_count));
    cursor.take(sheet.text_ends.data(), header.text_count);
    if (header.row_count > cursor.left() / sizeof(sheet.rows[0])) throw GarbledAnswer("row count out of range");
    sheet.rows.resize(static_cast<std::size_t>(header.row_count));
    cursor.take(sheet.rows.data(), header.row_count);
    if (cursor.left() != header.text_bytes) throw GarbledAnswer("texts of the wrong length");

    // Ends {0, 3, 8} with 8 bytes of text give an empty text 0, text 1 at [0, 3) and text 2 at [3,
    // 8). A fixed first and last end, with none falling in between, keep every text inside the
    // buffer.
    if (sheet.text_ends.front() != 0 || sheet.text_ends.back() != header.text_bytes)
        throw GarbledAnswer("bad text ends");
    for (std::size_t i = 1; i < sheet.text_ends.size(); ++i) {
        if (sheet.text_ends[i] < sheet.text_ends[i - 1]) throw GarbledAnswer("bad text ends");
    }
    for (const auto& row : sheet.rows) {
        if (row[0] >= header.text_count || row[1] >= header.text_count) throw GarbledAnswer("row refers to no text");
    }
    // The texts lie last: dropping what comes before them leaves the buffer as the sheet keeps it.
    answer.erase(0, cursor.at());
    sheet.texts = std::move(answer);
    return sheet;
}

// The exit code counts only when the helper did not crash, and the answer only when that code is
// 0.
Sheet sheet_from_helper(bool crashed, int exit_code, std::string answer) {
    if (crashed) throw ReadError(ReadFault::helper_crashed);
    if (exit_code == kExitOutOfMemory) throw ReadError(ReadFault::helper_out_of_memory);
    if (exit_code != 0) throw ReadError(ReadFault::helper_crashed);
    try {
        return read_answer(std::move(answer));
    } catch (const GarbledAnswer&) {
        throw ReadError(ReadFault::helper_crashed);
    }
}

}  // namespace spreadsheet
