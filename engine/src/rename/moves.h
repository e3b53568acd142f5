#pragma once

#include <vector>

#include "rename/work_item.h"

namespace engine::run {

// The moves: every item to its temporary name, back again where its final name stays held, then every
// moved item to its final name. Returns false when the caller cancelled before the final pass; then every
// moved item has been put back.
bool move_items(Run& run, std::vector<WorkItem>& items);

}  // namespace engine::run
