/*
 * Rewrites UTF-8 text into what an xlsx cell can hold, in one pass that also counts the characters
 * as they read back, and separately measures how wide a text is shown. ASCII bytes are handled
 * directly; other bytes are decoded first, and those that decode to nothing valid are replaced.
 */
#include "xlsx_cell_text.h"

#include <unicode/uchar.h>

#include "engine/text/unicode_text.h"

namespace spreadsheet {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool escape_starts_at(std::string_view text, std::size_t at) {
    // The length test comes first, as it keeps the reads up to at + 6 within the text.
    if (at + 7 > text.size() || text[at] != '_' || text[at + 1] != 'x' || text[at + 6] != '_') return false;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        if (!is_hex(text[i])) return false;
    }
    return true;
}

// The code point of the valid UTF-8 sequence at `at` and its length; length 0 for a byte that begins none.
std::size_t valid_sequence(std::string_view text, std::size_t at, char32_t& code_point) {
    const std::size_t length = engine::text::sequence_length_allowing_surrogates(text, at, code_point);
    // The decoder lets surrogates through, but XML cannot carry them, so they count as invalid
    // here.
    return code_point >= 0xD800 && code_point <= 0xDFFF ? 0 : length;
}

bool needs_escape(unsigned char byte) { return byte < 0x20 && byte != '\t' && byte != '\n'; }

void append_escape(std::string& out, unsigned value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += "_x";
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(digits[(value >> shift) & 0xF]);
    out.push_back('_');
}

}  // namespace

XlsxCellText xlsx_cell_text(std::string_view utf8) {
    XlsxCellText cell;
    cell.text.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        // Counted once per pass, so an escape such as `_x000D_` is one character, not seven.
        ++cell.characters;
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte < 0x80) {
            if (byte == '_' && escape_starts_at(utf8, at)) {
                // Stands for the underscore's code; the underscore itself, appended below, closes
                // the escape. `_x0041_` thus becomes `_x005F_x0041_` and still counts seven
                // characters.
                cell.text += "_x005F";
            } else if (needs_escape(byte)) {
                append_escape(cell.text, byte);
                ++at;
                continue;
            }
            cell.text.push_back(utf8[at++]);
            continue;
        }
        char32_t code_point = 0;
        const std::size_t length = valid_sequence(utf8, at, code_point);
        if (length == 0) {
            engine::text::append_utf8(cell.text, kReplacement);
            cell.replaced = true;
            // Moves on by a single byte, so that a valid character right after a bad byte is kept.
            ++at;
        } else if (code_point == 0xFFFE || code_point == 0xFFFF) {
            append_escape(cell.text, code_point);
            at += length;
        } else {
            cell.text.append(utf8, at, length);
            at += length;
        }
    }
    return cell;
}

std::size_t display_width(std::string_view utf8) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = engine::text::next_code_point(utf8, at);
        if (c < 0x80) {
            ++width;
            continue;
        }
        const auto east_asian = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH);
        width += east_asian == U_EA_WIDE || east_asian == U_EA_FULLWIDTH ? 2 : 1;
    }
    return width;
}

}  // namespace spreadsheet
