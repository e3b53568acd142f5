#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "rename/work_item.h"

namespace engine::run {

// Random renaming: gives every moved item, in order, the next number (or its first free numbered form).
// Returns the final names the plan did not know, for the journal.
std::vector<std::pair<std::uint32_t, std::string_view>> deal_numbers(Run& run, const std::vector<WorkItem>& items,
                                                                     const std::vector<WorkItem*>& moved);

}  // namespace engine::run
