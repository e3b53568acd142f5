#pragma once

#include <filesystem>
#include <vector>

#include "engine/rename/rename_engine.h"
#include "rename/work_item.h"

namespace engine::run {

// Plans a run: which pairs go ahead and under which final names (the passes below, in order). False when
// the caller cancelled.
bool plan(Run& run, ConflictMode mode, AutoSuffixMode form, std::vector<WorkItem>& items);
// The planning and moving of a run, shared by execute_two_phase_rename and the take-backs of journal.h.
RenameResult execute(const std::filesystem::path& folder, const std::vector<RenamePair>& pairs, ConflictMode mode,
                     AutoSuffixMode form, const RunOptions& options, const Policy& policy);

}  // namespace engine::run
