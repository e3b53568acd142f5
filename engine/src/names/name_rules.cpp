/*
 * Judges proposed names and derives the parts and keys by which other code compares them.
 * is_valid_name settles on one fault, and verdict_text turns that fault into words, the default
 * ones or a caller's own. split_extension cuts where extension_size says, and name_key folds case
 * and slashes.
 */
#include "engine/names/name_rules.h"

#include <algorithm>

#include "engine/fs/file_system.h"
#include "engine/text/phrase.h"
#include "engine/text/unicode_text.h"
#include "listing/item_selection.h"

namespace engine {

namespace {

Verdict refusal(NameFault fault, std::string illegal = {}) {
    Verdict verdict{false, {}, fault, std::move(illegal)};
    verdict.message = verdict_text(verdict, NameWords{});
    return verdict;
}

}  // namespace

Verdict is_valid_name(std::optional<std::string_view> name) {
    if (!name) return refusal(NameFault::empty);
    // Only the trimmed text is judged, so a name with blanks around it can pass; the caller must
    // trim before using it.
    const std::string_view trimmed = text::trim_view(*name);
    if (trimmed.empty()) return refusal(NameFault::empty);
    if (trimmed == "." || trimmed == "..") return refusal(NameFault::dots);
    // Listed in code-point order, which is the order the message names them in.
    static constexpr std::string_view illegal = "\"*/:<>?\\|";
    std::string found;
    // Walking the illegal set, not the name, reports each character once: "b?a*?" gives "*?".
    for (char c : illegal) {
        if (trimmed.find(c) != std::string::npos) found.push_back(c);
    }
    if (!found.empty()) return refusal(NameFault::illegal_characters, std::move(found));
    return {true, ""};
}

std::string verdict_text(const Verdict& verdict, const NameWords& words) {
    switch (verdict.fault) {
        case NameFault::none: return {};
        case NameFault::empty: return words.empty;
        case NameFault::dots: return words.dots;
        case NameFault::illegal_characters: return text::fill_in(words.illegal_characters, {verdict.illegal});
    }
    return {};
}

// The size counts the dot: "a/b.tar.gz" gives 3. A dot in a folder part does not count, so
// "v1.2/readme" gives 0.
std::size_t extension_size(std::string_view name_or_path) {
    const std::size_t sep = name_or_path.find_last_of("/\\");
    const std::size_t name_start = sep == std::string_view::npos ? 0 : sep + 1;
    const std::size_t dot = name_or_path.rfind('.');
    if (dot == std::string_view::npos || dot < name_start) return 0;
    const std::string_view before = name_or_path.substr(name_start, dot - name_start);
    // Nothing but dots before the last dot means no extension: ".bashrc" gives 0, while "a." gives
    // 1.
    if (before.find_first_not_of('.') == std::string_view::npos) return 0;
    return name_or_path.size() - dot;
}

std::pair<std::string, std::string> split_extension(std::string_view name_or_path) {
    const std::size_t base = name_or_path.size() - extension_size(name_or_path);
    return {std::string(name_or_path.substr(0, base)), std::string(name_or_path.substr(base))};
}

std::string name_key(std::string_view name) {
    // Lower-casing neither makes nor removes a slash, so the slashes can be unified afterwards.
    std::string key = text::lower_key(name);
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
}

}  // namespace engine
