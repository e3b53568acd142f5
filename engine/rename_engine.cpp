#include "engine/rename_engine.h"

#include <unordered_set>

#include "engine/file_system.h"
#include "engine/name_rules.h"
#include "engine/unicode_text.h"

namespace engine {
namespace {

namespace std_fs = std::filesystem;

constexpr std::string_view temp_prefix = ".__tmp_renamer__";

struct WorkItem {
    std::string old_name;
    std::string new_name;
    std::string new_key;
    std::filesystem::path src;
    bool blocked = false;
    std::string final_name;
    std::filesystem::path dst;
};

struct TempItem {
    const WorkItem* item;
    std::filesystem::path temp_path;
};

// The folder joined with a name as plain text: std::filesystem's operator/ would drop the folder for an
// absolute name and so reach outside it.
std_fs::path entry_path(const std_fs::path& folder, std::string_view name) {
    std_fs::path joined = folder;
    if (joined.has_filename()) joined += std_fs::path::preferred_separator;
    joined += name;
    return joined;
}

std::string pair_line(const std::string& old_name, const std::string& new_name, std::string_view reason) {
    return old_name + " -> " + new_name + "：" + std::string(reason);
}

std::unordered_set<std::string> keys_of_current_names(const std::vector<WorkItem>& items) {
    std::unordered_set<std::string> keys;
    keys.reserve(items.size());
    for (const auto& w : items) keys.insert(name_key(w.old_name));
    return keys;
}

void fail(RenameResult& result, std::string line) {
    ++result.fail;
    result.errors.push_back(std::move(line));
}

std::vector<WorkItem> check_pass(const std_fs::path& folder, const std::vector<RenamePair>& pairs, ConflictMode mode,
                                 RenameResult& result) {
    std::vector<WorkItem> accepted;
    std::unordered_set<std::string> seen_old;
    std::unordered_set<std::string> planned_keys;
    for (const auto& pair : pairs) {
        const std::string& old_name = pair.old_name;
        std::string new_name = text::trim(pair.new_name);
        if (!seen_old.insert(old_name).second) {
            fail(result, old_name + "：原名称重复出现在任务中");
            continue;
        }
        if (const Verdict v = is_valid_name(new_name); !v.valid) {
            fail(result, pair_line(old_name, new_name, v.message));
            continue;
        }
        std_fs::path src = entry_path(folder, old_name);
        if (!fs::exists(src)) {
            fail(result, old_name + "：源对象不存在");
            continue;
        }
        std::string new_key = name_key(new_name);
        if (mode == ConflictMode::strict && planned_keys.contains(new_key)) {
            fail(result, pair_line(old_name, new_name, "目标名称重复"));
            continue;
        }
        planned_keys.insert(new_key);
        accepted.push_back({old_name, std::move(new_name), std::move(new_key), std::move(src), false, {}, {}});
    }
    return accepted;
}

void existing_target_pass(const std_fs::path& folder, std::vector<WorkItem>& items, RenameResult& result) {
    const auto batch_names = keys_of_current_names(items);
    for (auto& w : items) {
        if (!batch_names.contains(w.new_key) && fs::exists(entry_path(folder, w.new_name))) {
            fail(result, pair_line(w.old_name, w.new_name, "目标已存在"));
            w.blocked = true;
        }
    }
    std::erase_if(items, [](const WorkItem& w) { return w.blocked; });
}

std::string suffixed(const std::string& base, const std::string& ext, int idx, AutoSuffixMode form) {
    const std::string number = std::to_string(idx);
    return form == AutoSuffixMode::space_paren ? base + " (" + number + ")" + ext : base + "(" + number + ")" + ext;
}

void final_name_pass(const std_fs::path& folder, std::vector<WorkItem>& items, ConflictMode mode,
                     AutoSuffixMode form) {
    const auto batch_names = keys_of_current_names(items);
    std::unordered_set<std::string> reserved;
    for (auto& w : items) {
        std::string candidate = w.new_name;
        std::string key = w.new_key;
        if (mode == ConflictMode::auto_suffix) {
            const auto [base, ext] = split_extension(w.new_name);
            auto occupied = [&] {
                return reserved.contains(key) || (!batch_names.contains(key) && fs::exists(entry_path(folder, candidate)));
            };
            for (int idx = 1; occupied(); ++idx) {
                candidate = suffixed(base, ext, idx, form);
                key = name_key(candidate);
            }
        }
        reserved.insert(std::move(key));
        w.final_name = std::move(candidate);
        w.dst = entry_path(folder, w.final_name);
    }
}

std::vector<TempItem> temporary_pass(const std_fs::path& folder, const std::vector<WorkItem>& items,
                                     RenameResult& result) {
    std::vector<TempItem> moved;
    moved.reserve(items.size());
    for (const auto& w : items) {
        const std::string suffix = fs::is_regular_file(w.src) ? split_extension(w.old_name).second : std::string();
        std_fs::path temp = build_unique_temp_path(folder, suffix);
        if (const auto ec = fs::rename_no_replace(w.src, temp)) {
            fail(result, pair_line(w.old_name, w.final_name, "临时改名失败：" + ec.message()));
            continue;
        }
        moved.push_back({&w, std::move(temp)});
    }
    return moved;
}

void final_pass(const std::vector<TempItem>& moved, RenameResult& result) {
    for (const auto& [w, temp] : moved) {
        if (const auto ec = fs::rename_no_replace(temp, w->dst)) {
            fail(result, pair_line(w->old_name, w->final_name, "最终改名失败：" + ec.message()));
            // A failed roll-back leaves the item under its temporary name, which stays visible in the folder.
            if (!fs::exists(w->src)) fs::rename_no_replace(temp, w->src);
            continue;
        }
        ++result.ok;
        result.applied_pairs.emplace_back(w->old_name, w->final_name);
    }
}

}  // namespace

RenameResult execute_two_phase_rename(const std_fs::path& folder, const std::vector<RenamePair>& rename_pairs,
                                      ConflictMode conflict_mode, AutoSuffixMode auto_suffix_mode) {
    RenameResult result;
    if (rename_pairs.empty()) return result;
    std::vector<WorkItem> items = check_pass(folder, rename_pairs, conflict_mode, result);
    if (conflict_mode == ConflictMode::strict) existing_target_pass(folder, items, result);
    final_name_pass(folder, items, conflict_mode, auto_suffix_mode);
    const std::vector<TempItem> moved = temporary_pass(folder, items, result);
    final_pass(moved, result);
    return result;
}

std_fs::path build_unique_temp_path(const std_fs::path& folder, std::string_view suffix) {
    while (true) {
        std_fs::path candidate = entry_path(folder, std::string(temp_prefix) + fs::random_uuid_hex() + std::string(suffix));
        if (!fs::exists(candidate)) return candidate;
    }
}

}  // namespace engine
