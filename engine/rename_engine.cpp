#include "engine/rename_engine.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <string_view>

#include "engine/file_system.h"
#include "engine/folder_names.h"
#include "engine/folder_snapshot.h"
#include "engine/name_rules.h"
#include "engine/name_table.h"
#include "engine/rename_work.h"
#include "engine/temporary_names.h"
#include "engine/unicode_text.h"
#include "engine/windows_names.h"

namespace engine {
namespace run {

std::string_view NameArena::keep(std::string_view text) {
    constexpr std::size_t block_size = 1 << 20;
    if (text.size() > left_) {
        const std::size_t size = std::max(block_size, text.size());
        blocks_.push_back(std::make_unique<char[]>(size));
        next_ = blocks_.back().get();
        left_ = size;
    }
    std::copy(text.begin(), text.end(), next_);
    const std::string_view kept(next_, text.size());
    next_ += text.size();
    left_ -= text.size();
    return kept;
}

std::string WorkItem::temp_name() const {
    std::string name;
    temp_name_into(name);
    return name;
}

void WorkItem::temp_name_into(std::string& out) const {
    const std::string_view old = *old_name;
    const std::string_view ext = src_is_file ? old.substr(old.size() - extension_size(old)) : std::string_view();
    out.assign(temp_prefix);
    fs::append_uuid_hex(out, temp_id);
    out.append(ext.substr(0, temp_suffix));
}

void Run::name_item(WorkItem& w, std::string_view name) {
    w.name = arena.keep(name);
    const std::string key = name_key(name);
    w.key = key == name ? w.name : arena.keep(key);
}

const std::string& Run::old_key(const WorkItem& w) {
    // All at once, so that the keys never move while indexes view them.
    if (old_keys.empty()) {
        old_keys.reserve(pairs.size());
        for (const RenamePair& pair : pairs) old_keys.push_back(name_key(pair.old_name));
    }
    return old_keys[w.pair];
}

void Run::fail(std::uint32_t pair, Reason reason, fs::StoredError error, Rest rest, std::string rest_name) {
    assert(pair < result.items.size() && reason != Reason::none);
    ItemRecord& record = result.items[pair];
    record.reason = reason;
    record.error = error;
    record.rest = rest;
    if (!rest_name.empty()) {
        result.texts.push_back(std::move(rest_name));
        record.rest_text = static_cast<std::uint32_t>(result.texts.size());
    }
    ++result.fail;
    result.failures.push_back(pair);
}

void Run::set_final_text(std::uint32_t pair, std::string_view final_name) {
    result.texts.emplace_back(final_name);
    result.items[pair].final_text = static_cast<std::uint32_t>(result.texts.size());
}

void Run::succeed(std::uint32_t pair) {
    result.items[pair].rest = Rest::final_name;
    ++result.ok;
}

void Run::report(RunPhase phase, std::size_t done, std::size_t total) const {
    if (options.on_progress) options.on_progress({phase, done, total});
}

namespace {

constexpr std::size_t progress_step = 1000;

}  // namespace

namespace {

// With `strict`: the items whose new name an earlier item already plans fail, first come first served.
// Apart from the checks before it, so that each key's slot can be asked for well ahead of its insertion:
// over a hundred thousand names the index is far larger than the caches.
void repeated_target_check(Run& run, std::vector<WorkItem>& accepted) {
    NameIndex planned_keys([&](std::uint32_t i) -> std::string_view { return accepted[i].key; }, accepted.size());
    constexpr std::size_t ahead = 16;
    bool any = false;
    for (std::size_t k = 0; k < accepted.size(); ++k) {
        if (k + ahead < accepted.size()) planned_keys.prefetch(accepted[k + ahead].key);
        if (planned_keys.insert(static_cast<std::uint32_t>(k))) {
            run.fail(accepted[k].pair, Reason::repeated_target);
            accepted[k].blocked = true;
            any = true;
        }
    }
    if (any) std::erase_if(accepted, [](const WorkItem& w) { return w.blocked; });
}

}  // namespace

bool check_pass(Run& run, ConflictMode mode, std::vector<WorkItem>& accepted) {
    const std::vector<RenamePair>& pairs = run.pairs;
    accepted.reserve(pairs.size());
    // A current name the listing holds is claimed by the first pair that names it; only names it does not
    // hold need an index of their own, so that the usual batch pays one lookup per pair, not two.
    std::vector<bool> claimed(run.names.listed_count());
    NameIndex seen_unlisted([&](std::uint32_t i) -> std::string_view { return pairs[i].old_name; });
    const std::optional<std::size_t> name_max = run.folder.name_max();
    const bool has_new_name = !run.policy.dealt;
    run.report(RunPhase::checking, 0, pairs.size());
    for (std::uint32_t i = 0; i < pairs.size(); ++i) {
        if (i != 0 && i % progress_step == 0) run.report(RunPhase::checking, i, pairs.size());
        if (run.cancel_requested()) return false;
        const std::string& old_name = pairs[i].old_name;
        constexpr std::uint32_t slot_ahead = 16;
        constexpr std::uint32_t entry_ahead = 8;
        if (i + slot_ahead < pairs.size()) run.names.prefetch_slot(pairs[i + slot_ahead].old_name);
        if (i + entry_ahead < pairs.size()) run.names.prefetch_entry(pairs[i + entry_ahead].old_name);
        const std::optional<std::uint32_t> listed = run.names.listed_at(old_name);
        const bool repeated = listed ? claimed[*listed] : seen_unlisted.insert(i).has_value();
        if (listed) claimed[*listed] = true;
        if (repeated) {
            run.fail(i, Reason::repeated_source);
            continue;
        }
        // A name the item had before existed on this very file system: it is given back byte for byte.
        const std::string_view new_name =
            run.policy.names_existed ? std::string_view(pairs[i].new_name) : text::trim_view(pairs[i].new_name);
        if (has_new_name && !run.policy.names_existed) {
            if (!is_valid_name(new_name).valid) {
                run.fail(i, Reason::invalid_name);
                continue;
            }
            // Known before anything moves: a name the file system cannot hold would otherwise fail only at
            // the final rename, after other items had taken this item's old name.
            if (!platform_can_hold(new_name)) {
                run.fail(i, Reason::windows_cannot_hold);
                continue;
            }
            if (name_max && fs::name_length(new_name) > *name_max) {
                run.fail(i, Reason::name_too_long);
                continue;
            }
        }
        const std::optional<fs::EntryKind> kind =
            listed ? run.names.listed_kind(*listed) : run.names.source_kind(old_name);
        if (!kind) {
            run.fail(i, Reason::source_missing);
            continue;
        }
        // A name given back keeps the blanks around it, which the trimmed form the records assume would drop.
        if (run.policy.names_existed && new_name != text::trim_view(new_name)) run.set_final_text(i, new_name);
        WorkItem& w = accepted.emplace_back();
        if (has_new_name) run.name_item(w, new_name);
        w.old_name = &old_name;
        w.pair = i;
        w.listed = listed.value_or(not_listed);
        w.src_is_file = *kind == fs::EntryKind::regular_file;
        w.surfacing = !run.policy.surfacing.empty() && run.policy.surfacing[i];
        const std::size_t ext = w.src_is_file ? extension_size(old_name) : 0;
        w.temp_suffix = static_cast<std::uint16_t>(
            temporary_suffix_length(std::string_view(old_name).substr(old_name.size() - ext), name_max));
    }
    if (has_new_name && mode == ConflictMode::strict) {
        repeated_target_check(run, accepted);
        // The check pass's lines stand in pair order, whichever of its checks found them.
        std::stable_sort(run.result.failures.begin(), run.result.failures.end());
    }
    return true;
}

bool plan(Run& run, ConflictMode mode, AutoSuffixMode form, std::vector<WorkItem>& items) {
    if (!check_pass(run, mode, items)) return false;
    if (run.policy.dealt) return true;
    if (mode == ConflictMode::strict) existing_target_pass(run, items);
    final_name_pass(run, items, mode, form);
    return true;
}

RenameResult execute(const std::filesystem::path& folder, const std::vector<RenamePair>& pairs, ConflictMode mode,
                     AutoSuffixMode form, const RunOptions& options, const Policy& policy) {
    RenameResult result;
    result.items.resize(pairs.size());
    if (pairs.empty()) return result;
    fs::FolderAccess access(folder);
    // Reported from the first entry on: at a million entries the folder alone takes a second to read.
    const FolderNames names(access, [&](std::size_t entries) {
        if (options.on_progress) options.on_progress({RunPhase::listing, entries, 0});
    });
    Run run{folder, access, names, pairs, options, policy, result};
    std::vector<WorkItem> items;
    if (!plan(run, mode, form, items) || !move_items(run, items)) result.cancelled = true;
    return result;
}

}  // namespace run

std::string final_name_of(const std::vector<RenamePair>& pairs, const RenameResult& result, std::size_t i) {
    const ItemRecord& record = result.items[i];
    if (record.final_text != 0) return result.texts[record.final_text - 1];
    return text::trim(pairs[i].new_name);
}

std::string rest_name_of(const std::vector<RenamePair>& pairs, const RenameResult& result, std::size_t i) {
    const ItemRecord& record = result.items[i];
    switch (record.rest) {
        case Rest::old_name: return pairs[i].old_name;
        case Rest::final_name: return final_name_of(pairs, result, i);
        case Rest::other_name:
        case Rest::temporary_name: return result.texts[record.rest_text - 1];
    }
    return pairs[i].old_name;
}

RenameResult plan_two_phase_rename(const std::filesystem::path& folder, const std::vector<RenamePair>& rename_pairs,
                                   ConflictMode conflict_mode, AutoSuffixMode auto_suffix_mode) {
    return FolderSnapshot(folder).plan(rename_pairs, conflict_mode, auto_suffix_mode);
}

RenameResult execute_two_phase_rename(const std::filesystem::path& folder, const std::vector<RenamePair>& rename_pairs,
                                      ConflictMode conflict_mode, AutoSuffixMode auto_suffix_mode,
                                      const RunOptions& options) {
    run::Policy policy;
    policy.kind = options.kind;
    return run::execute(folder, rename_pairs, conflict_mode, auto_suffix_mode, options, policy);
}

}  // namespace engine
