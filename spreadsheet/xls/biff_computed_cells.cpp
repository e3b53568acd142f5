/*
 * Walks the records of a BIFF8 stream and collects the text of cells that hold a formula result, a
 * boolean or an error. first_sheet_offset finds where the first listed sheet starts, and
 * read_biff_computed_cells goes on from there, record by record, until EOF or a record that does
 * not fit the stream. A formula with a text result takes two steps: the FORMULA record gives the
 * cell and a later STRING record the text, which StringReader joins across CONTINUE records.
 */
#include "spreadsheet/xls/biff_computed_cells.h"

#include <cstring>
#include <optional>

#include "engine/text/unicode_text.h"
#include "spreadsheet/cell_text.h"

namespace workbook {

namespace {

constexpr std::uint16_t kBof = 0x0809;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kFormula = 0x0006;
constexpr std::uint16_t kString = 0x0207;
constexpr std::uint16_t kBoolErr = 0x0205;
constexpr std::uint16_t kContinue = 0x003C;
constexpr std::uint16_t kBiff8 = 0x0600;

// Little-endian. Past the end it gives 0, so a BOF too short to hold a version fails the
// comparison with kBiff8.
std::uint16_t u16(std::string_view bytes, std::size_t at) {
    if (at + 2 > bytes.size()) return 0;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                  << 8);
}

std::uint32_t u32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(u16(bytes, at)) | static_cast<std::uint32_t>(u16(bytes, at + 2)) << 16;
}

struct Record {
    std::uint16_t id;
    std::string_view data;
    std::size_t next;
};

// A record is a 4-byte header, id and then data length, followed by the data. If the end of the
// stream cuts off either, the result is nullopt, which ends the loops over records. `next` lies at
// least 4 bytes further on, so those loops cannot run forever.
std::optional<Record> record_at(std::string_view stream, std::size_t at) {
    if (at + 4 > stream.size()) return std::nullopt;
    const std::size_t length = u16(stream, at + 2);
    if (at + 4 + length > stream.size()) return std::nullopt;
    return Record{u16(stream, at), stream.substr(at + 4, length), at + 4 + length};
}

// BIFF8 strings are UTF-16, stored with the high bytes dropped when they are all zero; a long string
// continues in CONTINUE records, each starting again with the flag that says which form follows.
class StringReader {
public:
    // `length` counts UTF-16 units, not bytes or characters.
    explicit StringReader(std::size_t length) : remaining_(length) {}

    // Called once for each record of the string: the count and a pending high surrogate carry
    // over, so a pair split between two records is still joined.
    void read(std::string_view data, bool wide) {
        std::size_t at = 0;
        const std::size_t width = wide ? 2 : 1;
        while (remaining_ > 0 && at + width <= data.size()) {
            const std::uint16_t unit = wide ? u16(data, at) : static_cast<unsigned char>(data[at]);
            at += width;
            --remaining_;
            if (pending_high_ != 0) {
                if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    // For example 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    engine::text::append_utf8(text_, 0x10000 + ((pending_high_ - 0xD800u) << 10) + (unit - 0xDC00u));
                    pending_high_ = 0;
                    continue;
                }
                // The high surrogate has no partner: it becomes U+FFFD, and the current unit is
                // then handled on its own.
                engine::text::append_utf8(text_, 0xFFFD);
                pending_high_ = 0;
            }
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                pending_high_ = unit;
            } else {
                engine::text::append_utf8(text_, unit >= 0xDC00 && unit <= 0xDFFF ? 0xFFFD : unit);
            }
        }
    }

    bool done() const { return remaining_ == 0; }
    std::string text() const { return pending_high_ != 0 ? text_ + "\xEF\xBF\xBD" : text_; }

private:
    std::size_t remaining_;
    std::string text_;
    std::uint16_t pending_high_ = 0;
};

std::string error_text(std::uint8_t code) {
    switch (code) {
        case 0x00: return "#NULL!";
        case 0x07: return "#DIV/0!";
        case 0x0F: return "#VALUE!";
        case 0x17: return "#REF!";
        case 0x1D: return "#NAME?";
        case 0x24: return "#NUM!";
        // #N/A, and any code Excel does not write.
        default: return "#N/A";
    }
}

std::optional<std::size_t> first_sheet_offset(std::string_view stream) {
    const auto bof = record_at(stream, 0);
    if (!bof || bof->id != kBof || u16(bof->data, 0) != kBiff8) return std::nullopt;
    for (auto record = record_at(stream, bof->next); record && record->id != kEof;
         record = record_at(stream, record->next)) {
        // The first four bytes are the position of the sheet's BOF record, counted from the start
        // of the stream.
        if (record->id == kBoundSheet && record->data.size() >= 4) return u32(record->data, 0);
    }
    return std::nullopt;
}

}  // namespace

CellTexts read_biff_computed_cells(std::string_view stream) {
    CellTexts cells;
    const auto offset = first_sheet_offset(stream);
    if (!offset) return cells;
    const auto bof = record_at(stream, *offset);
    if (!bof || bof->id != kBof) return cells;
    std::optional<std::pair<std::uint32_t, std::uint16_t>> awaiting_string;
    for (auto record = record_at(stream, bof->next); record && record->id != kEof;
         record = record_at(stream, record->next)) {
        const std::string_view data = record->data;
        if (record->id == kFormula && data.size() >= 14) {
            const std::pair<std::uint32_t, std::uint16_t> cell{u16(data, 0), u16(data, 2)};
            // Forgets an earlier text formula whose STRING never came, so that a later STRING
            // cannot land in the wrong cell.
            awaiting_string.reset();
            // The result takes bytes 6 to 13. With 0xFFFF in the last two it is not a number: byte
            // 6 then gives the kind and, for a boolean or an error, byte 8 the value.
            if (u16(data, 12) != 0xFFFF) {
                double number = 0;
                std::memcpy(&number, data.data() + 6, sizeof number);
                cells[cell] = number_text(number);
            } else if (data[6] == 0) {
                awaiting_string = cell;  // the text follows in a STRING record
            } else if (data[6] == 1) {
                cells[cell] = data[8] != 0 ? "TRUE" : "FALSE";
            } else if (data[6] == 2) {
                cells[cell] = error_text(static_cast<std::uint8_t>(data[8]));
            }
        } else if (record->id == kString && awaiting_string && data.size() >= 3) {
            StringReader text(u16(data, 0));
            text.read(data.substr(3), (data[2] & 0x01) != 0);
            auto next = record_at(stream, record->next);
            while (!text.done() && next && next->id == kContinue && !next->data.empty()) {
                text.read(next->data.substr(1), (next->data[0] & 0x01) != 0);
                // Moves the outer loop past the continuation just read.
                record = next;
                next = record_at(stream, record->next);
            }
            cells[*awaiting_string] = text.text();
            awaiting_string.reset();
        } else if (record->id == kBoolErr && data.size() >= 8) {
            const std::pair<std::uint32_t, std::uint16_t> cell{u16(data, 0), u16(data, 2)};
            const auto value = static_cast<std::uint8_t>(data[6]);
            // Byte 7 tells an error code from a boolean.
            cells[cell] = data[7] != 0 ? error_text(value) : (value != 0 ? "TRUE" : "FALSE");
        }
    }
    return cells;
}

}  // namespace workbook
