#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/run_options.h"

namespace engine {

struct RenamePair {
    std::string old_name;
    std::string new_name;
};

enum class ConflictMode { strict, auto_suffix };
enum class AutoSuffixMode { space_paren, plain_paren };

struct RenameResult {
    int ok = 0;
    int fail = 0;
    std::vector<std::string> errors;
    std::vector<std::pair<std::string, std::string>> applied_pairs;
    // Set when the caller's cancel request was honoured: nothing was renamed.
    bool cancelled = false;
    // The run's journal, when it kept one (see RunOptions::journal_dir).
    std::filesystem::path journal_file;
};

RenameResult execute_two_phase_rename(const std::filesystem::path& folder, const std::vector<RenamePair>& rename_pairs,
                                      ConflictMode conflict_mode = ConflictMode::strict,
                                      AutoSuffixMode auto_suffix_mode = AutoSuffixMode::space_paren,
                                      const RunOptions& options = {});

// The folder joined with ".__tmp_renamer__" + 32 hex digits + suffix, a name no entry had when tested.
std::filesystem::path build_unique_temp_path(const std::filesystem::path& folder, std::string_view suffix = {});

}  // namespace engine
