/*
 * Converts between 16-bit units and bytes without losing unpaired surrogates. from_utf16 joins a
 * proper pair into one code point and writes every other unit as it stands. to_utf16 walks the
 * bytes through next and gives up at the first malformed sequence, so a caller never gets a
 * partial result.
 */
#include "engine/wtf8.h"

#include "engine/unicode_text.h"

namespace engine::wtf8 {
namespace {

bool is_lead_surrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool is_trail_surrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The code point at text[i], surrogates included, advancing i; nothing for a malformed sequence.
std::optional<char32_t> next(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    // C0 and C1 could only begin overlong forms, and bytes above F4 only values past U+10FFFF, so
    // the ranges leave them out.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, c = b0 & 0x1F, smallest = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, c = b0 & 0x0F, smallest = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, c = b0 & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Catches what the lead byte lets through: E0 80 80 decodes to 0, below 0x800, and F4 90 80 80
    // to 0x110000.
    if (c < smallest || c > 0x10FFFF) return std::nullopt;
    i += length;
    return c;
}

}  // namespace

std::string from_utf16(std::u16string_view units) {
    std::string out;
    // Three bytes per unit is the worst case, since a pair needs four bytes for its two units.
    out.reserve(units.size() * 3);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        if (is_lead_surrogate(u) && i + 1 < units.size() && is_trail_surrogate(units[i + 1])) {
            // For D83D DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600.
            text::append_utf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            text::append_utf8(out, u);
        }
    }
    return out;
}

std::optional<std::u16string> to_utf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<char32_t> c = next(text, i);
        if (!c) return std::nullopt;
        if (*c >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((*c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((*c - 0x10000) & 0x3FF)));
        } else {
            // A pair written as two separate surrogates would come back as one four-byte character, so
            // that form is not WTF-8: from_utf16 never writes it.
            if (is_trail_surrogate(*c) && !units.empty() && is_lead_surrogate(units.back())) return std::nullopt;
            units.push_back(static_cast<char16_t>(*c));
        }
    }
    return units;
}

}  // namespace engine::wtf8
