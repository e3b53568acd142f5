/*
 * Turns the text typed for digit count, start number and removal into checked values, builds new
 * names from them and words the outcome of a run. The parsers return a status beside the value,
 * and the message functions put a failed status into words. For numbering, numbering_pairs gives
 * each item a number and numbered_new_name builds the name around number_text. For removal,
 * removal_patterns cuts the text and removal_pairs passes the pieces to removal_new_name for each
 * item. The functions share no state, so the caller carries settings, patterns and pairs from one
 * step to the next.
 */
#include "pages/numbering/numbering_rules.h"

#include <algorithm>
#include <tuple>

#include "engine/rename/outcome_text.h"
#include "engine/text/phrase.h"
#include "engine/text/unicode_text.h"

namespace numbering {
namespace {

bool is_space_or_dot(char32_t c) { return c == U' ' || c == U'.'; }

// The text on both sides of a match is joined but not searched again: "aabb" without "ab" gives
// "ab". The pattern must not be empty, since the search moves on by its length; removal_patterns
// drops empty pieces for that reason.
std::u32string remove_occurrences(std::u32string_view base, std::u32string_view pattern) {
    std::u32string out;
    out.reserve(base.size());
    std::size_t from = 0;
    for (std::size_t at = engine::text::find_ignoring_case(base, pattern, from); at != std::u32string_view::npos;
         at = engine::text::find_ignoring_case(base, pattern, from)) {
        out.append(base.substr(from, at - from));
        from = at + pattern.size();
    }
    out.append(base.substr(from));
    return out;
}

// A single tab or other white-space character also becomes a plain space, so "a", tab, "b" gives
// "a b". A run at either end leaves one space, which strip_spaces_and_dots takes off afterwards.
std::u32string collapse_white_space(std::u32string_view s) {
    std::u32string out;
    out.reserve(s.size());
    bool in_run = false;
    for (char32_t c : s) {
        if (engine::text::is_white_space(c)) {
            if (!in_run) out.push_back(U' ');
            in_run = true;
        } else {
            out.push_back(c);
            in_run = false;
        }
    }
    return out;
}

// Inner dots stay: " .a.b. " gives "a.b". Text made of nothing but spaces and dots gives an empty
// result, as both loops stop where begin meets end.
std::u32string strip_spaces_and_dots(std::u32string_view s) {
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && is_space_or_dot(s[begin])) ++begin;
    while (end > begin && is_space_or_dot(s[end - 1])) --end;
    return std::u32string(s.substr(begin, end - begin));
}

}  // namespace

// "003" gives 3, and "0" is valid and means no padding. "256" passes through 2 and 25, then
// exceeds 255 and is too_large. A sign or a space between digits makes the text not_integer.
DigitCount parse_digit_count(std::string_view text) {
    const std::u32string count = engine::text::trim(engine::text::decode(text));
    const bool all_digits = !count.empty() && std::all_of(count.begin(), count.end(), engine::text::is_decimal_digit);
    if (!all_digits) return {DigitCountStatus::not_integer, 0};
    std::size_t value = 0;
    for (char32_t c : count) {
        value = value * 10 + static_cast<std::size_t>(engine::text::digit_value(c));
        // Stopping here keeps a count of any length from overflowing.
        if (value > max_digit_count) return {DigitCountStatus::too_large, 0};
    }
    return {DigitCountStatus::valid, value};
}

std::string digit_count_message(DigitCountStatus status, const NumberingWords& words) {
    if (status == DigitCountStatus::too_large)
        return engine::text::fill_in(words.digit_count_too_large, {std::to_string(max_digit_count)});
    return words.digit_count_not_integer;
}

// Zero is accepted as a start. The steps are those of parse_digit_count, but in 64 bits and
// against a far larger limit.
StartNumber parse_start_number(std::string_view text) {
    const std::u32string number = engine::text::trim(engine::text::decode(text));
    const bool all_digits =
        !number.empty() && std::all_of(number.begin(), number.end(), engine::text::is_decimal_digit);
    if (!all_digits) return {StartNumberStatus::not_integer, 0};
    std::uint64_t value = 0;
    for (char32_t c : number) {
        // The value here is at most max_start_number, so the largest possible result is
        // 9,999,999,999,999,999,999, which still fits an unsigned 64-bit integer. The check must
        // therefore run after every digit, not once after the loop.
        value = value * 10 + static_cast<std::uint64_t>(engine::text::digit_value(c));
        // Stopping here keeps a number of any length from overflowing.
        if (value > max_start_number) return {StartNumberStatus::too_large, 0};
    }
    return {StartNumberStatus::valid, value};
}

std::string start_number_message(StartNumberStatus status, const NumberingWords& words) {
    if (status == StartNumberStatus::too_large)
        return engine::text::fill_in(words.start_number_too_large, {std::to_string(max_start_number)});
    return words.start_number_not_integer;
}

std::string number_text(std::uint64_t number, bool pad_zero, std::size_t digit_count) {
    std::string digits = std::to_string(number);
    // With digit_count 3, 7 becomes "007" and 1234 stays "1234". The size comparison also guards
    // the unsigned subtraction, which would wrap round for a number wider than the count.
    if (pad_zero && digits.size() < digit_count) digits.insert(0, digit_count - digits.size(), '0');
    return digits;
}

std::string numbered_new_name(std::string_view current_name, std::uint64_t number, const NumberingSettings& settings) {
    std::string name = settings.prefix + number_text(number, settings.pad_zero, settings.digit_count);
    // The extension is appended with nothing in between, so it has to bring its own dot. A folder
    // gets the prefix and number alone, whatever dots its current name holds.
    if (settings.target == engine::TargetKind::file) name += engine::split_extension(current_name).second;
    return name;
}

// The loop condition includes from == size, so a text ending in a comma yields one last empty
// piece, which is dropped. With no comma left, the end of the text acts as one, and stepping past
// it ends the loop.
std::vector<std::string> removal_patterns(std::string_view removal_text) {
    std::vector<std::string> patterns;
    std::size_t from = 0;
    while (from <= removal_text.size()) {
        // The full-width comma of a Chinese keyboard separates as the ASCII one does.
        const std::size_t ascii = removal_text.find(',', from);
        const std::size_t full_width = removal_text.find("，", from);
        const std::size_t comma = std::min({ascii, full_width, removal_text.size()});
        std::string piece = engine::text::trim(removal_text.substr(from, comma - from));
        if (!piece.empty()) patterns.push_back(std::move(piece));
        // The full-width comma takes three bytes in UTF-8. In "ab，c" it stands at 2, so the next
        // piece begins at 5; skipping one byte would leave part of the character in that piece.
        from = comma + (comma == full_width ? std::string_view("，").size() : 1);
    }
    return patterns;
}

// Patterns apply in their given order, each to what the previous one left, so a later pattern can
// match text an earlier one joined. Tidying comes last because removal itself leaves gaps: "a
// (copy) b.txt" without "(copy)" first has two spaces, then becomes "a b.txt". The base can come
// out empty.
std::string removal_new_name(std::string_view current_name, engine::TargetKind target,
                             const std::vector<std::string>& patterns) {
    std::string base(current_name);
    std::string extension;
    if (target == engine::TargetKind::file) std::tie(base, extension) = engine::split_extension(current_name);
    std::u32string text = engine::text::decode(base);
    for (const auto& pattern : patterns) text = remove_occurrences(text, engine::text::decode(pattern));
    return engine::text::encode(strip_spaces_and_dots(collapse_white_space(text))) + extension;
}

std::vector<engine::RenamePair> numbering_pairs(const std::vector<std::string>& items,
                                                const NumberingSettings& settings, std::uint64_t first_number) {
    std::vector<engine::RenamePair> pairs;
    pairs.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The position in items decides the number, so the caller must sort first. From 5, the
        // third item gets 7.
        pairs.push_back({items[i], numbered_new_name(items[i], first_number + i, settings)});
    }
    return pairs;
}

std::vector<engine::RenamePair> removal_pairs(const std::vector<std::string>& items, engine::TargetKind target,
                                              const std::vector<std::string>& patterns) {
    std::vector<engine::RenamePair> pairs;
    for (const auto& name : items) {
        std::string new_name = removal_new_name(name, target, patterns);
        // A name can change though no pattern matches it, because white space and end dots are
        // tidied too. Unchanged items get no pair, so the result can be shorter than items.
        if (new_name != name) pairs.push_back({name, std::move(new_name)});
    }
    return pairs;
}

std::string numbering_summary(const std::vector<engine::RenamePair>& pairs, const engine::RenameResult& result,
                              const NumberingWords& words) {
    return engine::text::fill_in(words.numbering_done, {std::to_string(result.ok), std::to_string(result.fail)}) +
           engine::failure_details_block(engine::failure_lines(pairs, result, words.outcome), words.outcome);
}

// The count of unchanged names has to come from the caller, as removal_pairs leaves those items
// out of the pairs.
std::string removal_summary(const std::vector<engine::RenamePair>& pairs, const engine::RenameResult& result,
                            int unchanged, const NumberingWords& words) {
    return engine::text::fill_in(words.removal_done,
                                 {std::to_string(result.ok), std::to_string(result.fail), std::to_string(unchanged)}) +
           engine::failure_details_block(engine::failure_lines(pairs, result, words.outcome), words.outcome);
}

std::string random_summary(const engine::RenameResult& result, const NumberingWords& words) {
    const auto left_under_temporary = std::count_if(
        result.items.begin(), result.items.end(), [](const auto& r) { return r.rest == engine::Rest::temporary_name; });
    std::string text =
        engine::text::fill_in(words.random_done, {std::to_string(result.ok), std::to_string(result.fail)});
    // The extra line appears only when at least one item still rests under a temporary name.
    if (left_under_temporary > 0)
        text += "\n" + engine::text::fill_in(words.left_under_temporary, {std::to_string(left_under_temporary)});
    return text;
}

}  // namespace numbering
