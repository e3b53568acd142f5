#pragma once

#include <vector>

#include "engine/rename/rename_engine.h"
#include "rename/work_item.h"

namespace engine::run {

// The accepted pairs as working records in pair order, or false when the caller cancelled meanwhile.
bool check_pass(Run& run, ConflictMode mode, std::vector<WorkItem>& accepted);

}  // namespace engine::run
