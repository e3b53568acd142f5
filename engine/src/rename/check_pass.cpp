#include "rename/check_pass.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/names/name_rules.h"
#include "engine/names/windows_names.h"
#include "engine/text/unicode_text.h"
#include "names/name_table.h"
#include "rename/temporary_ids.h"

namespace engine::run {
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
        if (i != 0 && i % Run::items_per_report == 0) run.report(RunPhase::checking, i, pairs.size());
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

}  // namespace engine::run
