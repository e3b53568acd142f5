#pragma once

#include <vector>

#include "engine/rename/rename_engine.h"
#include "rename/work_item.h"

namespace engine::run {

// With `strict`: to a fixed point, an item is blocked when an entry holds its new name and no item still
// moving vacates that name; blocked items fail with "目标已存在" and are dropped, except surfacing items,
// which are numbered instead.
void existing_target_pass(Run& run, std::vector<WorkItem>& items);
// Fixes each item's final name; with `auto_suffix` (and for numbered surfacing items) a taken name gets
// the first free numbered form.
void final_name_pass(Run& run, std::vector<WorkItem>& items, ConflictMode mode, AutoSuffixMode form);

}  // namespace engine::run
