#include "engine/name_rules.h"

#include <algorithm>
#include <numeric>

#include "engine/file_system.h"
#include "engine/unicode_text.h"

namespace engine {
namespace {

// Numbers are stored without leading zeros, so a longer digit string is always the larger number.
int compare_numbers(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

bool passes_filter(const std::string& name, const std::optional<std::string>& suffix) {
    if (!suffix) return true;
    const std::string lowered = text::to_lower(name);
    return lowered.size() >= suffix->size() &&
           lowered.compare(lowered.size() - suffix->size(), suffix->size(), *suffix) == 0;
}

// The lower-cased ".ext" every listed name must end with, or nothing when the filter keeps all files.
std::optional<std::string> filter_suffix(std::optional<std::string_view> ext_filter) {
    if (!ext_filter) return std::nullopt;
    const std::string_view f = text::trim_view(*ext_filter);
    if (f.empty() || f == "*") return std::nullopt;
    return std::string(".").append(text::to_lower(f));
}

}  // namespace

bool operator<(const NaturalSortKey& a, const NaturalSortKey& b) {
    const std::size_t a_len = a.texts_.size() + a.numbers_.size();
    const std::size_t b_len = b.texts_.size() + b.numbers_.size();
    const std::size_t common = std::min(a_len, b_len);
    for (std::size_t e = 0; e < common; ++e) {
        const std::size_t i = e / 2;
        const int c = (e % 2 == 0) ? a.texts_[i].compare(b.texts_[i]) : compare_numbers(a.numbers_[i], b.numbers_[i]);
        if (c != 0) return c < 0;
    }
    return a_len < b_len;
}

NaturalSortKey natural_sort_key(std::string_view name) {
    NaturalSortKey key;
    const std::u32string cps = text::decode(name);
    std::size_t i = 0;
    std::size_t text_start = 0;
    while (true) {
        while (i < cps.size() && !text::is_decimal_digit(cps[i])) ++i;
        key.texts_.push_back(text::to_lower(std::u32string_view(cps).substr(text_start, i - text_start)));
        if (i == cps.size()) break;
        std::string number;
        for (; i < cps.size() && text::is_decimal_digit(cps[i]); ++i) {
            const char digit = static_cast<char>('0' + text::digit_value(cps[i]));
            if (!(number.empty() && digit == '0')) number.push_back(digit);
        }
        key.numbers_.push_back(std::move(number));
        text_start = i;
    }
    return key;
}

std::vector<std::string> list_items(const std::filesystem::path& folder, TargetKind target,
                                    std::optional<std::string_view> ext_filter) {
    if (!fs::is_existing_folder(folder)) return {};
    const std::optional<std::string> suffix = target == TargetKind::file ? filter_suffix(ext_filter) : std::nullopt;
    const fs::EntryKind wanted = target == TargetKind::file ? fs::EntryKind::regular_file : fs::EntryKind::folder;

    std::vector<std::string> names;
    for (auto& entry : fs::read_folder(folder)) {
        if (entry.kind == wanted && passes_filter(entry.name, suffix)) names.push_back(std::move(entry.name));
    }

    // Each key is computed once; comparing through indices keeps the sort from recomputing them.
    std::vector<NaturalSortKey> keys;
    keys.reserve(names.size());
    for (const auto& n : names) keys.push_back(natural_sort_key(n));
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });

    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (std::size_t i : order) sorted.push_back(std::move(names[i]));
    return sorted;
}

Verdict is_valid_name(std::optional<std::string_view> name) {
    if (!name) return {false, "名称不能为空"};
    const std::string_view trimmed = text::trim_view(*name);
    if (trimmed.empty()) return {false, "名称不能为空"};
    if (trimmed == "." || trimmed == "..") return {false, "名称不能为 . 或 .."};
    // Listed in code-point order, which is the order the message names them in.
    static constexpr std::string_view illegal = "\"*/:<>?\\|";
    std::string found;
    for (char c : illegal) {
        if (trimmed.find(c) != std::string::npos) found.push_back(c);
    }
    if (!found.empty()) return {false, std::string("名称包含非法字符：").append(found)};
    return {true, ""};
}

std::pair<std::string, std::string> split_extension(std::string_view name_or_path) {
    const std::size_t sep = name_or_path.find_last_of("/\\");
    const std::size_t name_start = sep == std::string_view::npos ? 0 : sep + 1;
    const std::size_t dot = name_or_path.rfind('.');
    if (dot == std::string_view::npos || dot < name_start) return {std::string(name_or_path), ""};
    const std::string_view before = name_or_path.substr(name_start, dot - name_start);
    if (before.find_first_not_of('.') == std::string_view::npos) return {std::string(name_or_path), ""};
    return {std::string(name_or_path.substr(0, dot)), std::string(name_or_path.substr(dot))};
}

std::string name_key(std::string_view name) {
    // Lower-casing neither makes nor removes a slash, so the slashes can be unified afterwards.
    std::string key = text::lower_key(name);
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
}

}  // namespace engine
