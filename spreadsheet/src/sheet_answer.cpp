#include "spreadsheet/sheet_answer.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace spreadsheet {

namespace {

constexpr char kMagic[4] = {'Q', 'F', 'R', 'W'};
constexpr std::uint32_t kVersion = 1;
enum class Kind : std::uint32_t { sheet = 1, refusal = 2 };

struct Header {
    char magic[4];
    std::uint32_t version;
    Kind kind;
    std::uint32_t reserved;
    // A sheet: its column count and the lengths of the three arrays; a refusal: the length of its text.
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
        if (count > (bytes_.size() - at_) / sizeof(T)) throw GarbledAnswer("answer cut short");
        // An empty array's storage may be null, which memcpy must not be given even for no bytes.
        if (count == 0) return;
        std::memcpy(static_cast<void*>(out), bytes_.data() + at_, count * sizeof(T));
        at_ += count * sizeof(T);
    }
    std::size_t at() const { return at_; }
    std::size_t left() const { return bytes_.size() - at_; }

private:
    const std::string& bytes_;
    std::size_t at_ = 0;
};

}  // namespace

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

void write_error_answer(std::string_view reason, const AnswerSink& put) {
    Header header = header_of(Kind::refusal);
    header.text_bytes = reason.size();
    put(&header, sizeof header);
    put(reason.data(), reason.size());
}

Sheet read_answer(std::string answer) {
    Cursor cursor(answer);
    Header header;
    cursor.take(&header, 1);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kVersion) {
        throw GarbledAnswer("not an answer of this version");
    }
    if (header.kind == Kind::refusal) {
        if (cursor.left() != header.text_bytes) throw GarbledAnswer("refusal of the wrong length");
        throw ReadError(answer.substr(cursor.at()));
    }
    if (header.kind != Kind::sheet) throw GarbledAnswer("unknown answer");

    Sheet sheet;
    sheet.column_count = static_cast<std::size_t>(header.column_count);
    if (header.text_count == 0 || header.text_count > cursor.left() / sizeof(std::uint32_t)) {
        throw GarbledAnswer("text count out of range");
    }
    sheet.text_ends.resize(static_cast<std::size_t>(header.text_count));
    cursor.take(sheet.text_ends.data(), header.text_count);
    if (header.row_count > cursor.left() / sizeof(sheet.rows[0])) throw GarbledAnswer("row count out of range");
    sheet.rows.resize(static_cast<std::size_t>(header.row_count));
    cursor.take(sheet.rows.data(), header.row_count);
    if (cursor.left() != header.text_bytes) throw GarbledAnswer("texts of the wrong length");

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

Sheet sheet_from_helper(bool crashed, int exit_code, std::string answer) {
    if (crashed) throw ReadError(kHelperCrashedText);
    if (exit_code == kExitOutOfMemory) throw ReadError(kHelperOutOfMemoryText);
    if (exit_code != 0) throw ReadError(kHelperCrashedText);
    try {
        return read_answer(std::move(answer));
    } catch (const GarbledAnswer&) {
        throw ReadError(kHelperCrashedText);
    }
}

}  // namespace spreadsheet
