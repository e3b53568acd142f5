#include "engine/text/unicode_text.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <optional>

namespace engine::text {
namespace {

constexpr char32_t escape_base = 0xDC00;

bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence at s[i], or 0 when the bytes there do not form one
// (overlong forms, surrogates and values above U+10FFFF are invalid).
std::size_t valid_sequence_length(std::string_view s, std::size_t i, char32_t& out) {
    const std::size_t len = sequence_length_allowing_surrogates(s, i, out);
    return len != 0 && (out < 0xD800 || out > 0xDFFF) ? len : 0;
}

bool is_escaped_byte(char32_t c) { return c >= escape_base + 0x80 && c <= escape_base + 0xFF; }

// True when the full lower-case mapping of `c` needs no context and leaves it unchanged, or is the ASCII
// one. The only context-dependent mapping of the root locale, final sigma, is of a letter that changes
// when lower-cased, so a text made only of such code points lowers code point by code point, without ICU.
bool lowers_alone(char32_t c) {
    return c < 0x80 || !u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_CHANGES_WHEN_LOWERCASED);
}

char32_t ascii_lower(char32_t c) { return (c >= U'A' && c <= U'Z') ? c + (U'a' - U'A') : c; }

std::u32string icu_lower(std::u32string_view s) {
    // Escaped bytes are lone surrogates; ICU maps unpaired surrogates to themselves.
    std::u16string utf16;
    utf16.reserve(s.size() + 4);
    for (char32_t c : s) {
        if (c >= 0x10000) {
            utf16.push_back(static_cast<char16_t>(U16_LEAD(c)));
            utf16.push_back(static_cast<char16_t>(U16_TRAIL(c)));
        } else {
            utf16.push_back(static_cast<char16_t>(c));
        }
    }
    std::u16string lowered(utf16.size() + 8, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t len = u_strToLower(lowered.data(), static_cast<int32_t>(lowered.size()), utf16.data(),
                               static_cast<int32_t>(utf16.size()), "", &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        lowered.assign(static_cast<std::size_t>(len), u'\0');
        status = U_ZERO_ERROR;
        len = u_strToLower(lowered.data(), len, utf16.data(), static_cast<int32_t>(utf16.size()), "", &status);
    }
    if (U_FAILURE(status)) return std::u32string(s);
    std::u32string out;
    out.reserve(static_cast<std::size_t>(len));
    for (int32_t i = 0; i < len;) {
        UChar32 c;
        U16_NEXT(lowered.data(), i, len, c);
        out.push_back(static_cast<char32_t>(c));
    }
    return out;
}

// Lowers UTF-8 text byte sequence by sequence, writing an undecodable byte through `escaped`; returns
// nothing when some code point needs ICU.
template <typename EscapedByte>
std::optional<std::string> lower_without_icu(std::string_view s, EscapedByte escaped) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const std::size_t len = valid_sequence_length(s, i, cp);
        if (len == 0) {
            escaped(out, static_cast<unsigned char>(s[i]));
            ++i;
            continue;
        }
        if (!lowers_alone(cp)) return std::nullopt;
        if (len == 1) {
            out.push_back(static_cast<char>(ascii_lower(cp)));
        } else {
            out.append(s.substr(i, len));
        }
        i += len;
    }
    return out;
}

bool is_line_boundary(char32_t c) {
    switch (c) {
        case U'\n':
        case U'\r':
        case 0x0B:
        case 0x0C:
        case 0x1C:
        case 0x1D:
        case 0x1E:
        case 0x85:
        case 0x2028:
        case 0x2029: return true;
        default: return false;
    }
}

}  // namespace

std::size_t sequence_length_allowing_surrogates(std::string_view s, std::size_t i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    const std::size_t left = s.size() - i;
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    std::size_t len = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (left < len) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (!is_continuation(b)) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF) return 0;
    out = cp;
    return len;
}

char32_t next_code_point(std::string_view s, std::size_t& i) {
    char32_t cp = 0;
    const std::size_t len = valid_sequence_length(s, i, cp);
    if (len == 0) return escape_base + static_cast<unsigned char>(s[i++]);
    i += len;
    return cp;
}

std::u32string decode(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const std::size_t len = valid_sequence_length(bytes, i, cp);
        if (len == 0) {
            out.push_back(escape_base + static_cast<unsigned char>(bytes[i]));
            ++i;
        } else {
            out.push_back(cp);
            i += len;
        }
    }
    return out;
}

std::string encode(std::u32string_view code_points) {
    std::string out;
    out.reserve(code_points.size());
    for (char32_t c : code_points) {
        if (is_escaped_byte(c)) {
            out.push_back(static_cast<char>(c - escape_base));
        } else {
            append_utf8(out, c);
        }
    }
    return out;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string key_encode(std::u32string_view code_points) {
    std::string out;
    out.reserve(code_points.size());
    for (char32_t c : code_points) append_utf8(out, c);
    return out;
}

bool is_white_space(char32_t c) {
    // The information separators are not White_Space in Unicode, but three of them end lines and
    // common text tools strip all four.
    return (c >= 0x1C && c <= 0x1F) || u_isUWhiteSpace(static_cast<UChar32>(c));
}

// The ASCII answers are ICU's too; they only spare the lookup for the most common characters.
bool is_decimal_digit(char32_t c) {
    if (c < 0x80) return c >= U'0' && c <= U'9';
    return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER;
}

int digit_value(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    return u_charDigitValue(static_cast<UChar32>(c));
}

std::u32string to_lower(std::u32string_view s) {
    if (!std::all_of(s.begin(), s.end(), lowers_alone)) return icu_lower(s);
    std::u32string out(s);
    for (auto& c : out) c = ascii_lower(c);
    return out;
}

std::string to_lower(std::string_view s) {
    if (auto lowered =
            lower_without_icu(s, [](std::string& out, unsigned char b) { out.push_back(static_cast<char>(b)); })) {
        return *std::move(lowered);
    }
    return encode(icu_lower(decode(s)));
}

std::string lower_key(std::string_view s) {
    if (auto lowered =
            lower_without_icu(s, [](std::string& out, unsigned char b) { append_utf8(out, escape_base + b); })) {
        return *std::move(lowered);
    }
    return key_encode(icu_lower(decode(s)));
}

std::u32string trim(std::u32string_view s) {
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && is_white_space(s[begin])) ++begin;
    while (end > begin && is_white_space(s[end - 1])) --end;
    return std::u32string(s.substr(begin, end - begin));
}

std::string_view trim_view(std::string_view s) {
    std::size_t begin = 0;
    while (begin < s.size()) {
        char32_t cp = 0;
        const std::size_t len = valid_sequence_length(s, begin, cp);
        if (len == 0 || !is_white_space(cp)) break;
        begin += len;
    }
    std::size_t end = s.size();
    while (end > begin) {
        // Decoding always restarts at a byte that is not a continuation byte, so the last code point starts
        // at the nearest such byte, provided its sequence ends exactly here; otherwise the last byte is an
        // undecodable one, which is never white space.
        std::size_t start = end - 1;
        while (start > begin && end - start < 4 && is_continuation(static_cast<unsigned char>(s[start]))) --start;
        char32_t cp = 0;
        if (valid_sequence_length(s, start, cp) != end - start || !is_white_space(cp)) break;
        end = start;
    }
    return s.substr(begin, end - begin);
}

std::string trim(std::string_view s) { return std::string(trim_view(s)); }

bool is_blank(std::string_view s) { return trim_view(s).empty(); }

std::size_t find_ignoring_case(std::u32string_view haystack, std::u32string_view needle, std::size_t from) {
    if (needle.empty() || needle.size() > haystack.size()) return std::u32string_view::npos;
    auto fold = [](char32_t c) { return u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT); };
    for (std::size_t i = from; i + needle.size() <= haystack.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && fold(haystack[i + k]) == fold(needle[k])) ++k;
        if (k == needle.size()) return i;
    }
    return std::u32string_view::npos;
}

std::vector<std::string> split_lines(std::string_view s) {
    std::vector<std::string> lines;
    const std::u32string text = decode(s);
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!is_line_boundary(text[i])) {
            ++i;
            continue;
        }
        lines.push_back(encode(std::u32string_view(text).substr(start, i - start)));
        i += (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ? 2 : 1;
        start = i;
    }
    if (start < text.size()) lines.push_back(encode(std::u32string_view(text).substr(start)));
    return lines;
}

}  // namespace engine::text
