/*
 * Fills the placeholders %1 to %9 in a phrase in one left-to-right pass, so a placeholder inside
 * an inserted value is not expanded again.
 */
#include "engine/text/phrase.h"

namespace engine::text {

std::string fill_in(std::string_view phrase, std::span<const std::string_view> values) {
    std::string text;
    text.reserve(phrase.size());
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        const char c = phrase[i];
        if (c == '%' && i + 1 < phrase.size() && phrase[i + 1] >= '1' && phrase[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(phrase[i + 1] - '1');
            // A number beyond the given values stays as written: with two values, "%3" is copied
            // through unchanged.
            if (number < values.size()) {
                text.append(values[number]);
                ++i;
                continue;
            }
        }
        text.push_back(c);
    }
    return text;
}

std::string fill_in(std::string_view phrase, std::initializer_list<std::string_view> values) {
    return fill_in(phrase, std::span<const std::string_view>(values.begin(), values.size()));
}

}  // namespace engine::text
