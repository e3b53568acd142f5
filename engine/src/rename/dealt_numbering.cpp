/*
 * Starts a rename whose pairs carry only current names; numbers are dealt once the items have left
 * for their temporary names.
 */
#include "engine/rename/dealt_numbering.h"

#include <cstdint>
#include <functional>

#include "listing/folder_names.h"
#include "names/name_table.h"
#include "rename/execution.h"

namespace engine {

RenameResult execute_dealt_numbering(const std::filesystem::path& folder, const std::vector<std::string>& ordered,
                                     TargetKind target, const RunOptions& options) {
    std::vector<RenamePair> pairs;
    pairs.reserve(ordered.size());
    for (const auto& name : ordered) pairs.push_back({name, {}});
    run::Policy policy;
    policy.kind = RunKind::random;
    policy.dealt = true;
    policy.dealt_target = target;
    // With dealt set, plan returns before the conflict mode or suffix form is used, so neither
    // affects this run.
    return run::execute(folder, pairs, ConflictMode::strict, AutoSuffixMode::space_paren, options, policy);
}

}  // namespace engine
