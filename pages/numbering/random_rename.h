#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/name_rules.h"

// Random renaming's own two-phase procedure: every item leaves its name for a temporary one, then the
// moved items take 0001, 0002, ... in the given order. Failures are only counted.
namespace numbering {

struct RandomRenameCounts {
    int ok = 0;
    int fail = 0;
};

inline constexpr std::size_t random_number_width = 4;

// `shuffled` holds the item names in the order in which they are to be numbered.
RandomRenameCounts random_rename(const std::filesystem::path& folder, const std::vector<std::string>& shuffled,
                                 engine::TargetKind target);

}  // namespace numbering
