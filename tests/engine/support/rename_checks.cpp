/*
 * Checks the counts of a rename result against its lists, and makes folder snapshots comparable
 * between runs.
 */
#include "tests/engine/support/rename_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

void expect_invariants(const engine::RenameResult& result, std::size_t pair_count) {
    EXPECT_EQ(static_cast<std::size_t>(result.ok + result.fail), pair_count);
    EXPECT_EQ(static_cast<std::size_t>(result.fail), result.errors.size());
    EXPECT_EQ(static_cast<std::size_t>(result.ok), result.applied_pairs.size());
}

std::vector<std::string> with_temporary_names_masked(std::vector<std::string> snapshot) {
    const std::regex temporary(R"(\.__tmp_renamer__[0-9a-f]{32})");
    for (auto& entry : snapshot) entry = std::regex_replace(entry, temporary, "<tmp>");
    // Sorted after masking, since the hex digits would otherwise decide the order of the temporary
    // names.
    std::sort(snapshot.begin(), snapshot.end());
    return snapshot;
}
