/*
 * Holds the rules for names: which entries of a folder are listed, which new names are acceptable,
 * where an extension starts and when two names count as the same. list_items reads the folder,
 * filters by kind, extension and visibility, and returns the names in natural order. The other
 * functions work on text alone and never touch the disk.
 */
#include "engine/name_rules.h"

#include <algorithm>

#include "engine/file_system.h"
#include "engine/natural_sort_key.h"
#include "engine/unicode_text.h"

namespace engine {
namespace {

bool passes_filter(const std::string& name, const std::optional<std::string>& suffix) {
    if (!suffix) return true;
    const std::string lowered = text::to_lower(name);
    // The size test comes first because the subtraction would wrap for a name shorter than the
    // suffix. "Photo.JPG" is lowered to 9 bytes, and its last 4 are compared with ".jpg".
    return lowered.size() >= suffix->size() &&
           lowered.compare(lowered.size() - suffix->size(), suffix->size(), *suffix) == 0;
}

// The lower-cased ".ext" every listed name must end with, or nothing when the filter keeps all files.
std::optional<std::string> filter_suffix(std::optional<std::string_view> ext_filter) {
    if (!ext_filter) return std::nullopt;
    const std::string_view f = text::trim_view(*ext_filter);
    // The dot is added below, so the extension is expected without one: " JPG " becomes ".jpg",
    // while a blank or "*" keeps every file.
    if (f.empty() || f == "*") return std::nullopt;
    return std::string(".").append(text::to_lower(f));
}

}  // namespace

bool is_hidden(const fs::FolderEntry& entry) { return entry.name.starts_with('.') || entry.hidden_attribute; }

std::vector<std::string> list_items(const std::filesystem::path& folder, TargetKind target,
                                    std::optional<std::string_view> ext_filter, HiddenEntries hidden) {
    if (!fs::is_existing_folder(folder)) return {};
    // The extension filter applies to files only; for folders it is ignored.
    const std::optional<std::string> suffix = target == TargetKind::file ? filter_suffix(ext_filter) : std::nullopt;
    const fs::EntryKind wanted = target == TargetKind::file ? fs::EntryKind::regular_file : fs::EntryKind::folder;

    std::vector<std::string> names;
    for (auto& entry : fs::read_folder(folder)) {
        if (entry.kind != wanted || !passes_filter(entry.name, suffix)) continue;
        if (hidden == HiddenEntries::skipped && is_hidden(entry)) continue;
        names.push_back(std::move(entry.name));
    }

    const std::vector<std::size_t> order = natural_order(names);
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    // Moving the names out relies on the order holding each index once.
    for (std::size_t i : order) sorted.push_back(std::move(names[i]));
    return sorted;
}

Verdict is_valid_name(std::optional<std::string_view> name) {
    if (!name) return {false, "名称不能为空"};
    // The name is judged without its surrounding blanks, so those alone never cause a refusal;
    // only the verdict is returned, not the trimmed name.
    const std::string_view trimmed = text::trim_view(*name);
    if (trimmed.empty()) return {false, "名称不能为空"};
    if (trimmed == "." || trimmed == "..") return {false, "名称不能为 . 或 .."};
    // Listed in code-point order, which is the order the message names them in.
    static constexpr std::string_view illegal = "\"*/:<>?\\|";
    std::string found;
    for (char c : illegal) {
        // Each character is reported once, in the order of the list: "a?b:c?" gives ":?". All of
        // them are ASCII, so a byte search cannot hit the middle of a UTF-8 sequence.
        if (trimmed.find(c) != std::string::npos) found.push_back(c);
    }
    if (!found.empty()) return {false, std::string("名称包含非法字符：").append(found)};
    return {true, ""};
}

std::pair<std::string, std::string> split_extension(std::string_view name_or_path) {
    const std::size_t sep = name_or_path.find_last_of("/\\");
    const std::size_t name_start = sep == std::string_view::npos ? 0 : sep + 1;
    const std::size_t dot = name_or_path.rfind('.');
    // A dot before the last separator belongs to a folder: "v1.2/readme" has no extension.
    if (dot == std::string_view::npos || dot < name_start) return {std::string(name_or_path), ""};
    const std::string_view before = name_or_path.substr(name_start, dot - name_start);
    // Leading dots do not start an extension, so ".bashrc" stays whole, while "a.tar.gz" splits
    // into "a.tar" and ".gz". In every case the two parts joined give the input back.
    if (before.find_first_not_of('.') == std::string_view::npos) return {std::string(name_or_path), ""};
    return {std::string(name_or_path.substr(0, dot)), std::string(name_or_path.substr(dot))};
}

// For comparison only, not for display or for opening a file: "Dir/A.TXT" and "dir\a.txt" share
// one key.
std::string name_key(std::string_view name) {
    // Lower-casing neither makes nor removes a slash, so the slashes can be unified afterwards.
    std::string key = text::lower_key(name);
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
}

}  // namespace engine
