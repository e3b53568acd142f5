#include "text/wtf8.h"

#include "engine/text/unicode_text.h"

namespace engine::wtf8 {
namespace {

bool is_lead_surrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool is_trail_surrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The code point at text[i], surrogates included, advancing i; nothing for a malformed sequence.
std::optional<char32_t> next(std::string_view text, std::size_t& i) {
    char32_t c = 0;
    const std::size_t length = text::sequence_length_allowing_surrogates(text, i, c);
    if (length == 0) return std::nullopt;
    i += length;
    return c;
}

}  // namespace

std::string from_utf16(std::u16string_view units) {
    std::string out;
    out.reserve(units.size() * 3);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        if (is_lead_surrogate(u) && i + 1 < units.size() && is_trail_surrogate(units[i + 1])) {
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
