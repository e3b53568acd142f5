#include "engine/rename_engine.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/file_system.h"
#include "engine/folder_names.h"
#include "engine/name_rules.h"
#include "engine/name_table.h"
#include "engine/path_text.h"
#include "engine/rename_work.h"
#include "engine/temporary_names.h"
#include "engine/unicode_text.h"
#include "engine/windows_names.h"

namespace engine {
namespace run {

const std::string& WorkItem::old_key() const {
    if (old_key_.empty()) old_key_ = name_key(*old_name);
    return old_key_;
}

std::string WorkItem::temp_name() const {
    return temporary_name(temp_hex, src_is_file ? split_extension(*old_name).second : std::string());
}

void Run::fail(std::string line) {
    ++result.fail;
    result.errors.push_back(std::move(line));
}

void Run::report(RunPhase phase, std::size_t done, std::size_t total) const {
    if (options.on_progress) options.on_progress({phase, done, total});
}

std::string pair_line(std::string_view old_name, std::string_view new_name, std::string_view reason) {
    std::string line;
    line.reserve(old_name.size() + new_name.size() + reason.size() + 8);
    line.append(old_name).append(" -> ").append(new_name).append("：").append(reason);
    return line;
}

}  // namespace run

namespace {

namespace std_fs = std::filesystem;
using run::Run;
using run::WorkItem;

constexpr std::size_t progress_step = 1000;

std::string name_line(std::string_view old_name, std::string_view reason) {
    std::string line;
    line.reserve(old_name.size() + reason.size() + 4);
    line.append(old_name).append("：").append(reason);
    return line;
}

// The accepted pairs as working records, or nothing when the caller cancelled meanwhile.
std::optional<std::vector<WorkItem>> check_pass(Run& run, const std::vector<RenamePair>& pairs, ConflictMode mode) {
    std::vector<WorkItem> accepted;
    // Reserved up front: the index of planned keys reads them inside the accepted records, which must not move.
    accepted.reserve(pairs.size());
    NameIndex seen_old([&](std::uint32_t i) -> std::string_view { return pairs[i].old_name; }, pairs.size());
    NameIndex planned_keys([&](std::uint32_t i) -> std::string_view { return accepted[i].key; }, pairs.size());
    const std::optional<std::size_t> name_max = run.folder.name_max();
    run.report(RunPhase::checking, 0, pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i != 0 && i % progress_step == 0) run.report(RunPhase::checking, i, pairs.size());
        if (run.cancel_requested()) return std::nullopt;
        const std::string& old_name = pairs[i].old_name;
        if (seen_old.insert(static_cast<std::uint32_t>(i))) {
            run.fail(name_line(old_name, "原名称重复出现在任务中"));
            continue;
        }
        std::string new_name = text::trim(pairs[i].new_name);
        if (const Verdict v = is_valid_name(new_name); !v.valid) {
            run.fail(run::pair_line(old_name, new_name, v.message));
            continue;
        }
        // Known before anything moves: a name the file system cannot hold would otherwise fail only at
        // the final rename, after other items had taken this item's old name.
        if (!platform_can_hold(new_name)) {
            run.fail(run::pair_line(old_name, new_name, kWindowsCannotHoldText));
            continue;
        }
        if (name_max && fs::name_length(new_name) > *name_max) {
            run.fail(run::pair_line(old_name, new_name, "名称过长"));
            continue;
        }
        const std::optional<fs::EntryKind> kind = run.names.source_kind(old_name);
        if (!kind) {
            run.fail(name_line(old_name, "源对象不存在"));
            continue;
        }
        WorkItem& w = accepted.emplace_back();
        w.key = name_key(new_name);
        if (mode == ConflictMode::strict && planned_keys.insert(static_cast<std::uint32_t>(accepted.size() - 1))) {
            run.fail(run::pair_line(old_name, new_name, "目标名称重复"));
            accepted.pop_back();
            continue;
        }
        w.old_name = &old_name;
        w.name = std::move(new_name);
        w.spelling = run.names.spelling_of(old_name);
        w.src_is_file = *kind == fs::EntryKind::regular_file;
    }
    return accepted;
}

}  // namespace

RenameResult execute_two_phase_rename(const std_fs::path& folder, const std::vector<RenamePair>& rename_pairs,
                                      ConflictMode conflict_mode, AutoSuffixMode auto_suffix_mode,
                                      const RunOptions& options) {
    RenameResult result;
    if (rename_pairs.empty()) return result;
    fs::FolderAccess access(folder);
    const FolderNames names(access);
    Run run{folder, access, names, options, result};
    std::optional<std::vector<WorkItem>> items = check_pass(run, rename_pairs, conflict_mode);
    if (items && conflict_mode == ConflictMode::strict) run::existing_target_pass(run, *items);
    if (items && conflict_mode == ConflictMode::auto_suffix) run::final_name_pass(run, *items, auto_suffix_mode);
    if (!items || !run::move_items(run, *items)) result.cancelled = true;
    return result;
}

std_fs::path build_unique_temp_path(const std_fs::path& folder, std::string_view suffix) {
    TemporaryNames temporary;
    while (true) {
        // Joined as text so that the temporary name always lies directly in the folder.
        std_fs::path candidate = folder;
        if (candidate.has_filename()) candidate += std_fs::path::preferred_separator;
        candidate += path_from_utf8(temporary.draw(suffix));
        if (!fs::exists(candidate)) return candidate;
    }
}

}  // namespace engine
