/*
 * Writes and reads the helper's answer lines; both directions share the same two constants, so the
 * forms stay in step.
 */
#include "photo_dates/date_answer.h"

#include <charconv>

namespace photo_dates {
namespace {

constexpr std::string_view kNone = "none";
constexpr std::string_view kDatePrefix = "t ";

}  // namespace

std::string answer_line(std::optional<std::int64_t> date_taken) {
    if (!date_taken) return std::string(kNone) + "\n";
    return std::string(kDatePrefix) + std::to_string(*date_taken) + "\n";
}

std::optional<Answer> parse_answer_line(std::string_view line) {
    if (line == kNone) return Answer{};
    if (!line.starts_with(kDatePrefix)) return std::nullopt;
    const std::string_view number = line.substr(kDatePrefix.size());
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars stops at the first character it cannot use, so "t 12x" leaves `end` short and is
    // refused, as is a number beyond 64 bits.
    if (error != std::errc() || end != number.data() + number.size() || number.empty()) return std::nullopt;
    return Answer{value};
}

}  // namespace photo_dates
