#include "engine/names/natural_sort_key.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "engine/names/name_rules.h"
#include "engine/text/unicode_text.h"

// Encoding. Elements follow each other as text, number, text, ..., number, text.
// - A text is its lower-cased code points, each written as (code point + 1) in the UTF-8 byte form extended
//   to every value (escaped bytes included), closed by one zero byte. UTF-8 keeps code-point order, and the
//   +1 keeps every written byte above the closing zero, so a text that is a proper prefix of another sorts
//   first.
// - A number is its count of digits without leading zeros, one byte below 255 or 0xFF and four big-endian
//   bytes otherwise, followed by those digits: a longer number is larger, equal lengths compare digit by digit.
// A key that runs out first while equal so far is therefore the smaller one, as the natural order wants.
namespace engine {
namespace {

void append_shifted(std::string& out, char32_t c) { text::append_utf8(out, c + 1); }

void append_number(std::string& out, std::string_view digits) {
    const auto count = static_cast<std::uint32_t>(digits.size());
    if (count < 0xFF) {
        out.push_back(static_cast<char>(count));
    } else {
        out.push_back(static_cast<char>(0xFF));
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((count >> shift) & 0xFF));
    }
    out += digits;
}

bool is_digit(char32_t c) { return c < 0x80 ? (c >= U'0' && c <= U'9') : text::is_decimal_digit(c); }

char digit_char(char32_t c) {
    return static_cast<char>('0' + (c < 0x80 ? static_cast<int>(c - U'0') : text::digit_value(c)));
}

}  // namespace

void append_natural_key(std::string& out, std::string_view name, std::u32string& scratch) {
    std::string digits;
    std::size_t i = 0;
    while (true) {
        // Text run: ASCII is lower-cased here; anything else goes through the full mapping, which needs the
        // whole run (final sigma depends on the letters around it).
        scratch.clear();
        bool ascii = true;
        char32_t c = 0;
        std::size_t next = i;
        while (i < name.size()) {
            c = text::next_code_point(name, next);
            if (is_digit(c)) break;
            scratch.push_back(c);
            ascii = ascii && c < 0x80;
            i = next;
        }
        if (ascii) {
            for (char32_t t : scratch) append_shifted(out, (t >= U'A' && t <= U'Z') ? t + 32 : t);
        } else {
            for (char32_t t : text::to_lower(scratch)) append_shifted(out, t);
        }
        out.push_back('\0');
        if (i == name.size()) return;

        // Digit run, starting with the digit already decoded in c.
        digits.clear();
        while (true) {
            const char d = digit_char(c);
            if (!(digits.empty() && d == '0')) digits.push_back(d);
            i = next;
            if (i == name.size()) break;
            c = text::next_code_point(name, next);
            if (!is_digit(c)) break;
        }
        append_number(out, digits);
    }
}

std::vector<std::size_t> natural_order(const std::vector<std::string>& names) {
    // All keys live in one buffer, so the sort compares contiguous memory instead of chasing pointers.
    struct KeyRef {
        std::size_t offset;
        std::size_t size;
        std::size_t index;
    };
    std::string arena;
    std::size_t total = 0;
    for (const auto& n : names) total += n.size() + 4;
    arena.reserve(total);
    std::vector<KeyRef> refs;
    refs.reserve(names.size());
    std::u32string scratch;
    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::size_t offset = arena.size();
        append_natural_key(arena, names[k], scratch);
        refs.push_back({offset, arena.size() - offset, k});
    }
    const std::string_view all(arena);
    std::stable_sort(refs.begin(), refs.end(), [all](const KeyRef& a, const KeyRef& b) {
        return all.substr(a.offset, a.size) < all.substr(b.offset, b.size);
    });
    std::vector<std::size_t> order;
    order.reserve(refs.size());
    for (const auto& r : refs) order.push_back(r.index);
    return order;
}

NaturalSortKey natural_sort_key(std::string_view name) {
    NaturalSortKey key;
    std::u32string scratch;
    append_natural_key(key.bytes_, name, scratch);
    return key;
}

}  // namespace engine
