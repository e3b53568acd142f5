#include "rename/execution.h"

#include <cassert>

#include "rename/check_pass.h"
#include "rename/moves.h"
#include "rename/target_passes.h"

namespace engine::run {

bool plan(Run& run, ConflictMode mode, AutoSuffixMode form, std::vector<WorkItem>& items) {
    if (!check_pass(run, mode, items)) return false;
    if (run.policy.dealt) return true;
    if (mode == ConflictMode::strict) existing_target_pass(run, items);
    final_name_pass(run, items, mode, form);
    return true;
}

RenameResult execute(const std::filesystem::path& folder, const std::vector<RenamePair>& pairs, ConflictMode mode,
                     AutoSuffixMode form, const RunOptions& options, const Policy& policy) {
    // Pairs are addressed by 32-bit indexes, and a surfacing flag, when given, belongs to each pair.
    assert(pairs.size() < not_listed && (policy.surfacing.empty() || policy.surfacing.size() == pairs.size()));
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

}  // namespace engine::run
