#include "engine/rename_engine.h"

#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include "engine/file_system.h"
#include "engine/name_rules.h"
#include "engine/path_text.h"
#include "engine/unicode_text.h"

namespace engine {
namespace {

namespace std_fs = std::filesystem;

constexpr std::string_view temp_prefix = ".__tmp_renamer__";

// Sets of names and keys that view strings owned elsewhere for the whole of one pass.
using ViewSet = std::unordered_set<std::string_view>;

// Items are addressed by name relative to the folder, so the working record needs no paths.
struct WorkItem {
    const std::string* old_name;
    std::string new_name;
    std::string old_key;
    std::string new_key;
    // Taken from the check pass's lookup: within one run only the item itself moves its entry.
    bool src_is_file = false;
    bool blocked = false;
    std::string final_name;
    std::string final_key;
};

struct TempItem {
    WorkItem* item;
    std::string temp_name;
};

std::string pair_line(std::string_view old_name, std::string_view new_name, std::string_view reason) {
    std::string line;
    line.reserve(old_name.size() + new_name.size() + reason.size() + 8);
    line.append(old_name).append(" -> ").append(new_name).append("：").append(reason);
    return line;
}

std::string name_line(std::string_view old_name, std::string_view reason) {
    std::string line;
    line.reserve(old_name.size() + reason.size() + 4);
    line.append(old_name).append("：").append(reason);
    return line;
}

void fail(RenameResult& result, std::string line) {
    ++result.fail;
    result.errors.push_back(std::move(line));
}

ViewSet current_name_keys(const std::vector<WorkItem>& items) {
    ViewSet keys;
    keys.reserve(items.size());
    for (const auto& w : items) keys.insert(w.old_key);
    return keys;
}

std::vector<WorkItem> check_pass(const fs::FolderAccess& folder, const std::vector<RenamePair>& pairs,
                                 ConflictMode mode, RenameResult& result) {
    std::vector<WorkItem> accepted;
    // Reserved up front: the planned keys view strings inside the accepted records, which must not move.
    accepted.reserve(pairs.size());
    ViewSet seen_old;
    seen_old.reserve(pairs.size());
    ViewSet planned_keys;
    planned_keys.reserve(pairs.size());
    for (const auto& pair : pairs) {
        const std::string& old_name = pair.old_name;
        std::string new_name = text::trim(pair.new_name);
        if (!seen_old.insert(old_name).second) {
            fail(result, name_line(old_name, "原名称重复出现在任务中"));
            continue;
        }
        if (const Verdict v = is_valid_name(new_name); !v.valid) {
            fail(result, pair_line(old_name, new_name, v.message));
            continue;
        }
        const std::optional<fs::EntryKind> kind = folder.lookup(old_name);
        if (!kind) {
            fail(result, name_line(old_name, "源对象不存在"));
            continue;
        }
        std::string new_key = name_key(new_name);
        if (mode == ConflictMode::strict && planned_keys.contains(new_key)) {
            fail(result, pair_line(old_name, new_name, "目标名称重复"));
            continue;
        }
        WorkItem& w = accepted.emplace_back();
        w.old_name = &old_name;
        w.new_name = std::move(new_name);
        w.old_key = name_key(old_name);
        w.new_key = std::move(new_key);
        w.src_is_file = *kind == fs::EntryKind::regular_file;
        planned_keys.insert(w.new_key);
    }
    return accepted;
}

void existing_target_pass(const fs::FolderAccess& folder, std::vector<WorkItem>& items, RenameResult& result) {
    // Computed once before the loop: a name the batch will vacate stays so even when its item is blocked here.
    const ViewSet batch_names = current_name_keys(items);
    for (auto& w : items) {
        if (!batch_names.contains(w.new_key) && folder.exists(w.new_name)) {
            fail(result, pair_line(*w.old_name, w.new_name, "目标已存在"));
            w.blocked = true;
        }
    }
    std::erase_if(items, [](const WorkItem& w) { return w.blocked; });
}

std::string suffixed(const std::string& base, const std::string& ext, int idx, AutoSuffixMode form) {
    const std::string number = std::to_string(idx);
    return form == AutoSuffixMode::space_paren ? base + " (" + number + ")" + ext : base + "(" + number + ")" + ext;
}

void final_name_pass(const fs::FolderAccess& folder, std::vector<WorkItem>& items, ConflictMode mode,
                     AutoSuffixMode form) {
    if (mode == ConflictMode::strict) {
        for (auto& w : items) w.final_name = std::move(w.new_name);
        return;
    }
    const ViewSet batch_names = current_name_keys(items);
    ViewSet reserved;
    reserved.reserve(items.size());
    auto occupied = [&](const std::string& name, const std::string& key) {
        return reserved.contains(key) || (!batch_names.contains(key) && folder.exists(name));
    };
    for (auto& w : items) {
        if (!occupied(w.new_name, w.new_key)) {
            w.final_name = std::move(w.new_name);
            w.final_key = std::move(w.new_key);
        } else {
            // Base and extension always come from the new name itself, so numbers never stack up.
            const auto [base, ext] = split_extension(w.new_name);
            for (int idx = 1;; ++idx) {
                w.final_name = suffixed(base, ext, idx, form);
                w.final_key = name_key(w.final_name);
                if (!occupied(w.final_name, w.final_key)) break;
            }
        }
        reserved.insert(w.final_key);
    }
}

// The no-replace rename is what guarantees that the temporary name was free, so no separate lookup comes
// first; only a name found taken (122 random bits make that all but impossible) is drawn again.
std::error_code move_to_temporary(fs::FolderAccess& folder, const WorkItem& w, fs::UuidSource& uuids,
                                  std::string& temp_name) {
    const std::string suffix = w.src_is_file ? split_extension(*w.old_name).second : std::string();
    while (true) {
        temp_name.assign(temp_prefix);
        uuids.append_hex(temp_name);
        temp_name.append(suffix);
        const std::error_code ec = folder.rename_no_replace(*w.old_name, temp_name);
        if (ec != std::errc::file_exists || !folder.exists(temp_name)) return ec;
    }
}

std::vector<TempItem> temporary_pass(fs::FolderAccess& folder, std::vector<WorkItem>& items,
                                     RenameResult& result) {
    fs::UuidSource uuids;
    std::vector<TempItem> moved;
    moved.reserve(items.size());
    for (auto& w : items) {
        std::string temp_name;
        if (const auto ec = move_to_temporary(folder, w, uuids, temp_name)) {
            fail(result, pair_line(*w.old_name, w.final_name, "临时改名失败：" + ec.message()));
            continue;
        }
        moved.push_back({&w, std::move(temp_name)});
    }
    return moved;
}

void final_pass(fs::FolderAccess& folder, const std::vector<TempItem>& moved, RenameResult& result) {
    result.applied_pairs.reserve(moved.size());
    for (const auto& [w, temp_name] : moved) {
        if (const auto ec = folder.rename_no_replace(temp_name, w->final_name)) {
            fail(result, pair_line(*w->old_name, w->final_name, "最终改名失败：" + ec.message()));
            // Whatever the roll-back's outcome, the one line above is the item's report; an item that cannot
            // go back stays under its temporary name, an ordinary entry of the folder.
            if (!folder.exists(*w->old_name)) (void)folder.rename_no_replace(temp_name, *w->old_name);
            continue;
        }
        ++result.ok;
        result.applied_pairs.emplace_back(*w->old_name, std::move(w->final_name));
    }
}

}  // namespace

RenameResult execute_two_phase_rename(const std_fs::path& folder, const std::vector<RenamePair>& rename_pairs,
                                      ConflictMode conflict_mode, AutoSuffixMode auto_suffix_mode) {
    RenameResult result;
    if (rename_pairs.empty()) return result;
    fs::FolderAccess access(folder);
    access.prefetch_entries(rename_pairs.size());
    std::vector<WorkItem> items = check_pass(access, rename_pairs, conflict_mode, result);
    if (conflict_mode == ConflictMode::strict) existing_target_pass(access, items, result);
    final_name_pass(access, items, conflict_mode, auto_suffix_mode);
    const std::vector<TempItem> moved = temporary_pass(access, items, result);
    final_pass(access, moved, result);
    return result;
}

std_fs::path build_unique_temp_path(const std_fs::path& folder, std::string_view suffix) {
    while (true) {
        // Joined as text so that the temporary name always lies directly in the folder.
        std_fs::path candidate = folder;
        if (candidate.has_filename()) candidate += std_fs::path::preferred_separator;
        candidate += path_from_utf8(std::string(temp_prefix) + fs::random_uuid_hex() + std::string(suffix));
        if (!fs::exists(candidate)) return candidate;
    }
}

}  // namespace engine
