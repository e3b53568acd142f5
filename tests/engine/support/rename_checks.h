#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/rename/rename_engine.h"

// The platform's description of an error, as the engine's lines put it after their Chinese text.
std::string message_of(std::errc e);

// A run's records together with the lines and applied pairs the pages make of them, so that a whole
// outcome is one comparison.
struct Worded : engine::RenameResult {
    std::vector<std::string> errors;
    std::vector<std::pair<std::string, std::string>> applied_pairs;
};
Worded worded(const std::vector<engine::RenamePair>& pairs, engine::RenameResult result);
// execute_two_phase_rename, worded.
Worded worded_rename(const std::filesystem::path& folder, const std::vector<engine::RenamePair>& pairs,
                     engine::ConflictMode mode = engine::ConflictMode::strict,
                     engine::AutoSuffixMode form = engine::AutoSuffixMode::space_paren,
                     const engine::RunOptions& options = {});

// The rename result's invariants, which hold for every batch.
void expect_invariants(const engine::RenameResult& result, std::size_t pair_count);

// A folder snapshot with every temporary name ".__tmp_renamer__" + 32 hex digits written as "<tmp>".
std::vector<std::string> with_temporary_names_masked(std::vector<std::string> snapshot);
