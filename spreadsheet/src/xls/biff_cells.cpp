/*
 * Reads cell texts from a BIFF8 stream in two walks over its records. The first, in Globals,
 * gathers the first sheet's offset, the format codes and the cell formats; it must be complete
 * before the second, over the sheet itself, because numbers are shown through it. StringReader
 * rebuilds the text of both format codes and formula results. A walk ends at an EOF record or at
 * one that does not fit in the stream, and the cells found by then are returned.
 */
#include "xls/biff_cells.h"

#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "engine/text/unicode_text.h"
#include "number_format.h"

namespace spreadsheet {

namespace {

constexpr std::uint16_t kBof = 0x0809;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kFormula = 0x0006;
constexpr std::uint16_t kString = 0x0207;
constexpr std::uint16_t kBoolErr = 0x0205;
constexpr std::uint16_t kContinue = 0x003C;
constexpr std::uint16_t kFormat = 0x041E;
constexpr std::uint16_t kXf = 0x00E0;
constexpr std::uint16_t kDateMode = 0x0022;
constexpr std::uint16_t kNumber = 0x0203;
constexpr std::uint16_t kRk = 0x027E;
constexpr std::uint16_t kMulRk = 0x00BD;
constexpr std::uint16_t kBiff8 = 0x0600;

// Little-endian; a read past the end gives 0 instead of failing, so callers check the size where 0
// would mislead.
std::uint16_t u16(std::string_view bytes, std::size_t at) {
    if (at + 2 > bytes.size()) return 0;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                  << 8);
}

// The low half comes first: bytes 78 56 34 12 give 0x12345678.
std::uint32_t u32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(u16(bytes, at)) | static_cast<std::uint32_t>(u16(bytes, at + 2)) << 16;
}

// `data` is a view into the stream, which must outlive it; `next` is the offset just past the
// record.
struct Record {
    std::uint16_t id;
    std::string_view data;
    std::size_t next;
};

// A record is a two-byte id, a two-byte length and that many bytes. Since `next` is at least 4
// past `at`, a walk moves forward even over empty records.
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
    explicit StringReader(std::size_t length) : remaining_(length) {}

    // May be called again for each further piece, which can differ in width. The count of units
    // still to come and a high surrogate waiting for its partner carry over between calls, so a
    // pair may be split across records.
    void read(std::string_view data, bool wide) {
        std::size_t at = 0;
        const std::size_t width = wide ? 2 : 1;
        while (remaining_ > 0 && at + width <= data.size()) {
            const std::uint16_t unit = wide ? u16(data, at) : static_cast<unsigned char>(data[at]);
            at += width;
            --remaining_;
            if (pending_high_ != 0) {
                if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    // For example D83D then DE00: 0x10000 + (0x3D << 10) + 0x200 is U+1F600.
                    engine::text::append_utf8(text_, 0x10000 + ((pending_high_ - 0xD800u) << 10) + (unit - 0xDC00u));
                    pending_high_ = 0;
                    continue;
                }
                // The waiting high surrogate had no partner. The current unit is still handled
                // below, since it may be an ordinary character or start a pair of its own.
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
    // A text that ends on a high surrogate gets U+FFFD for it, written here as its UTF-8 bytes.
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

// What the workbook globals say about the first sheet's cells: where the sheet lies and how its numbers show.
class Globals {
public:
    explicit Globals(std::string_view stream) {
        const auto bof = record_at(stream, 0);
        // first_sheet_ then stays empty, and read_biff_cells returns no cells.
        if (!bof || bof->id != kBof || u16(bof->data, 0) != kBiff8) return;
        for (auto record = record_at(stream, bof->next); record && record->id != kEof;
             record = record_at(stream, record->next)) {
            const std::string_view data = record->data;
            if (record->id == kBoundSheet && data.size() >= 4 && !first_sheet_) {
                first_sheet_ = u32(data, 0);
            } else if (record->id == kFormat && data.size() >= 5) {
                StringReader code(u16(data, 2));
                code.read(data.substr(5), (data[4] & 0x01) != 0);
                codes_[u16(data, 0)] = code.text();
            } else if (record->id == kXf && data.size() >= 4) {
                // Cells name their format by its position in this list, so the order of the
                // records must be kept.
                xf_formats_.push_back(u16(data, 2));
            } else if (record->id == kDateMode && data.size() >= 2) {
                date1904_ = u16(data, 0) == 1;
            }
        }
    }

    std::optional<std::size_t> first_sheet() const { return first_sheet_; }

    // The text a number shows in a cell of cell format `xf`.
    std::string show(double value, std::uint16_t xf) {
        // An xf past the end of the list is shown with format 0. A NumberFormat is built at its
        // first use and kept by id, so many cells of one format share it.
        const int id = xf < xf_formats_.size() ? xf_formats_[xf] : 0;
        auto found = formats_.find(id);
        if (found == formats_.end()) {
            const auto code = codes_.find(id);
            found =
                formats_.emplace(id, NumberFormat::of(id, code == codes_.end() ? std::string() : code->second)).first;
        }
        return found->second.show(value, date1904_);
    }

private:
    std::optional<std::size_t> first_sheet_;
    std::map<int, std::string> codes_;
    std::vector<std::uint16_t> xf_formats_;
    std::map<int, NumberFormat> formats_;
    bool date1904_ = false;
};

// An RK value: a double's top 30 bits or a 30-bit integer, either divided by 100 when flagged.
double rk_value(std::uint32_t rk) {
    double value = 0;
    if ((rk & 0x02) != 0) {
        // The shift is done on a signed value to keep negative integers negative. For 0xC0E7 both
        // flags are set: the integer is 12345 and the result 123.45.
        value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        // The two flag bits are cleared and the rest becomes the upper half of the double:
        // 0x3FF00000 gives 1.0, and 0x3FF00001 gives 0.01.
        const std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x01) != 0 ? value / 100 : value;
}

// The caller must have checked that 8 bytes follow `at`; unlike u16, this does no bounds check.
double double_at(std::string_view data, std::size_t at) {
    double value = 0;
    std::memcpy(&value, data.data() + at, sizeof value);
    return value;
}

}  // namespace

CellTexts read_biff_cells(std::string_view stream) {
    CellTexts cells;
    Globals globals(stream);
    const auto offset = globals.first_sheet();
    if (!offset) return cells;
    const auto bof = record_at(stream, *offset);
    if (!bof || bof->id != kBof) return cells;
    // The cell of a formula whose text result has not been met yet.
    std::optional<std::pair<std::uint32_t, std::uint16_t>> awaiting_string;
    for (auto record = record_at(stream, bof->next); record && record->id != kEof;
         record = record_at(stream, record->next)) {
        const std::string_view data = record->data;
        if (record->id == kFormula && data.size() >= 14) {
            const std::pair<std::uint32_t, std::uint16_t> cell{u16(data, 0), u16(data, 2)};
            // A new formula ends the wait of an earlier one, so a later STRING record cannot land
            // in the wrong cell.
            awaiting_string.reset();
            // The result fills bytes 6 to 13. With 0xFFFF in its top two bytes it would be a NaN
            // as a double, so that pattern is free to mark a result that is not a number; byte 6
            // then gives its kind, and byte 8 the value of a boolean or error.
            if (u16(data, 12) != 0xFFFF) {
                cells[cell] = globals.show(double_at(data, 6), u16(data, 4));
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
            // Stops once the promised number of units is read, or at the first record that is not
            // a CONTINUE.
            while (!text.done() && next && next->id == kContinue && !next->data.empty()) {
                text.read(next->data.substr(1), (next->data[0] & 0x01) != 0);
                // Moves the outer loop along too, so that it resumes after the last CONTINUE used
                // here.
                record = next;
                next = record_at(stream, record->next);
            }
            cells[*awaiting_string] = text.text();
            awaiting_string.reset();
        } else if (record->id == kNumber && data.size() >= 14) {
            cells[{u16(data, 0), u16(data, 2)}] = globals.show(double_at(data, 6), u16(data, 4));
        } else if (record->id == kRk && data.size() >= 10) {
            cells[{u16(data, 0), u16(data, 2)}] = globals.show(rk_value(u32(data, 6)), u16(data, 4));
        } else if (record->id == kMulRk && data.size() >= 6) {
            // Row, first column, then six bytes per cell (format, RK value), then the last column.
            const std::uint16_t row = u16(data, 0);
            const std::uint16_t first = u16(data, 2);
            // The 6 bytes taken off are the row, first column and last column. With 18 bytes of
            // data, (18 - 6) / 6 is 2 cells, at offsets 4 and 10.
            const std::size_t count = (data.size() - 6) / 6;
            for (std::size_t k = 0; k < count; ++k) {
                const std::size_t at = 4 + k * 6;
                cells[{row, static_cast<std::uint16_t>(first + k)}] =
                    globals.show(rk_value(u32(data, at + 2)), u16(data, at));
            }
        } else if (record->id == kBoolErr && data.size() >= 8) {
            const std::pair<std::uint32_t, std::uint16_t> cell{u16(data, 0), u16(data, 2)};
            const auto value = static_cast<std::uint8_t>(data[6]);
            // Byte 7 tells whether byte 6 is an error code or a truth value.
            cells[cell] = data[7] != 0 ? error_text(value) : (value != 0 ? "TRUE" : "FALSE");
        }
    }
    return cells;
}

}  // namespace spreadsheet
