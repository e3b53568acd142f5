#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Every Unicode rule of the program lives here, backed by ICU, so that all pages agree on what a digit,
// a blank or a lower-case letter is.
//
// Names read from disk need not be valid UTF-8. They are decoded with the surrogate-escape convention:
// a byte b that does not belong to a valid sequence becomes the code point U+DC00+b, and encoding turns
// it back into the same byte, so every name round-trips byte for byte.
namespace engine::text {

std::u32string decode(std::string_view bytes);
// Appends the UTF-8 form of any value up to 0x1FFFFF, surrogates included (which valid text never holds).
void append_utf8(std::string& out, char32_t c);
// The code point at s[i] under the same convention, advancing i past it. Requires i < s.size().
char32_t next_code_point(std::string_view s, std::size_t& i);
// Length of the UTF-8 sequence at s[i] with its value in `out`, surrogate code points accepted (the
// generalised UTF-8 that WTF-8 writes); 0 for an overlong form, a value above U+10FFFF or stray bytes.
std::size_t sequence_length_allowing_surrogates(std::string_view s, std::size_t i, char32_t& out);
std::string encode(std::u32string_view code_points);
// Like encode, but an escaped byte becomes a three-byte sequence no valid name can contain, so texts that
// differ anywhere keep different encodings even after case mapping. For comparison keys only.
std::string key_encode(std::u32string_view code_points);

bool is_white_space(char32_t c);
bool is_decimal_digit(char32_t c);
// The decimal value 0..9 of a character for which is_decimal_digit holds.
int digit_value(char32_t c);

// Full default lower-case mapping in the root locale (locale-independent, final sigma applied).
std::u32string to_lower(std::u32string_view s);
std::string to_lower(std::string_view s);
// key_encode(to_lower(decode(s))) in one pass where no ICU mapping is needed: a comparison key in which
// letter case is folded and undecodable bytes stay distinct.
std::string lower_key(std::string_view s);

std::u32string trim(std::u32string_view s);
std::string trim(std::string_view s);
// The same trim as a view into `s`, for callers that only inspect the result.
std::string_view trim_view(std::string_view s);
bool is_blank(std::string_view s);

// Literal search where two code points are equal when their simple case folds are equal.
// Returns npos when the needle does not occur at or after `from`; an empty needle never matches.
std::size_t find_ignoring_case(std::u32string_view haystack, std::u32string_view needle, std::size_t from = 0);

// Splits at LF, CR, CR LF, VT, FF, U+001C..U+001E, U+0085, U+2028 and U+2029.
std::vector<std::string> split_lines(std::string_view s);

}  // namespace engine::text
