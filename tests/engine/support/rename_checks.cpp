/*
 * Turns a rename run into texts that a test can compare whole, and checks the totals that must
 * agree for any batch. worded_rename runs the engine and passes the result to worded, which adds
 * the failure lines and applied pairs. Items and pairs are matched by index, so worded needs the
 * same pairs in the same order as the run had.
 */
#include "tests/engine/support/rename_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "engine/rename/outcome_text.h"

std::string message_of(std::errc e) { return engine::system_error_text(std::make_error_code(e)); }

Worded worded(const std::vector<engine::RenamePair>& pairs, engine::RenameResult result) {
    Worded w;
    static_cast<engine::RenameResult&>(w) = std::move(result);
    w.errors = engine::failure_lines(pairs, w);
    for (std::size_t i = 0; i < w.items.size(); ++i) {
        const engine::ItemRecord& r = w.items[i];
        if (!r.failed() && r.rest == engine::Rest::final_name)
            w.applied_pairs.emplace_back(pairs[i].old_name, engine::final_name_of(pairs, w, i));
    }
    return w;
}

Worded worded_rename(const std::filesystem::path& folder, const std::vector<engine::RenamePair>& pairs,
                     engine::ConflictMode mode, engine::AutoSuffixMode form, const engine::RunOptions& options) {
    return worded(pairs, engine::execute_two_phase_rename(folder, pairs, mode, form, options));
}

void expect_invariants(const engine::RenameResult& result, std::size_t pair_count) {
    EXPECT_EQ(result.items.size(), pair_count);
    EXPECT_EQ(static_cast<std::size_t>(result.fail), result.failures.size());
    const auto renamed = std::count_if(result.items.begin(), result.items.end(), [](const engine::ItemRecord& r) {
        return !r.failed() && r.rest == engine::Rest::final_name;
    });
    EXPECT_EQ(result.ok, renamed);
    // A cancelled run may leave items that neither failed nor reached a final name, so the sum is
    // checked only for a full run.
    if (!result.cancelled) {
        EXPECT_EQ(static_cast<std::size_t>(result.ok + result.fail), pair_count);
    }
}

std::vector<std::string> with_temporary_names_masked(std::vector<std::string> snapshot) {
    const std::regex temporary(R"(\.__tmp_renamer__[0-9a-f]{32})");
    for (auto& entry : snapshot) entry = std::regex_replace(entry, temporary, "<tmp>");
    // Masking changes the order: "." sorts before digits but "<" after them, so "<tmp>" now
    // belongs behind "1.txt".
    std::sort(snapshot.begin(), snapshot.end());
    return snapshot;
}
