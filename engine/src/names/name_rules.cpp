#include "engine/names/name_rules.h"

#include <algorithm>

#include "engine/fs/file_system.h"
#include "engine/text/unicode_text.h"
#include "listing/item_selection.h"

namespace engine {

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

std::size_t extension_size(std::string_view name_or_path) {
    const std::size_t sep = name_or_path.find_last_of("/\\");
    const std::size_t name_start = sep == std::string_view::npos ? 0 : sep + 1;
    const std::size_t dot = name_or_path.rfind('.');
    if (dot == std::string_view::npos || dot < name_start) return 0;
    const std::string_view before = name_or_path.substr(name_start, dot - name_start);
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
