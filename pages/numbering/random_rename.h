#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/name_rules.h"
#include "engine/run_options.h"

// Random renaming's own two-phase procedure: every item leaves its name for a temporary one, then the
// moved items take 0001, 0002, ... in the given order. Failures are only counted. Like every in-place run
// it is journaled, reports progress and can be cancelled until its second phase begins (see RunOptions).
namespace numbering {

struct RandomRenameCounts {
    int ok = 0;
    int fail = 0;
    // Of the failures, the items that could neither take their number nor go back to a name of their own.
    int left_under_temporary = 0;
    bool cancelled = false;
    // Set when the journal could not be written; then nothing was renamed.
    std::optional<std::string> journal_error;
    // The run's journal, when it kept one.
    std::filesystem::path journal_file;
};

inline constexpr std::size_t random_number_width = 4;

// `shuffled` holds the item names in the order in which they are to be numbered.
RandomRenameCounts random_rename(const std::filesystem::path& folder, const std::vector<std::string>& shuffled,
                                 engine::TargetKind target, const engine::RunOptions& options = {});

}  // namespace numbering
