#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/rename/item_record.h"
#include "engine/rename/run_options.h"

namespace engine {

struct RenamePair {
    std::string old_name;
    std::string new_name;
};

enum class ConflictMode { strict, auto_suffix };
enum class AutoSuffixMode { space_paren, plain_paren };

// What a run did (or a plan foresees), item by item. `items[i]` belongs to the caller's pair i; the
// sentences the user reads are made from these records by outcome_text.h, never by the engine itself.
struct RenameResult {
    int ok = 0;
    int fail = 0;
    std::vector<ItemRecord> items;
    // The pairs that failed, in the order their failures arose (all check-pass failures first, then those of
    // the later passes), which is the order their lines are shown in.
    std::vector<std::uint32_t> failures;
    // The names records refer to (ItemRecord::final_text and rest_text point here).
    std::vector<std::string> texts;
    // Set when the caller's cancel request was honoured: nothing was renamed.
    bool cancelled = false;
    // The run's journal, when it kept one (see RunOptions::journal_dir).
    std::filesystem::path journal_file;
    // The journal could not be written: before the first move, nothing moved; later, the run stopped before
    // its next phase and put back what it had moved (every item says so), or its last records are missing.
    std::error_code journal_error;
};

// The name pair `i` was to receive: its trimmed new name, or the numbered form the run chose. Empty for a
// pair that failed before its final name was fixed.
std::string final_name_of(const std::vector<RenamePair>& pairs, const RenameResult& result, std::size_t i);
// The name an item's entry holds after the run.
std::string rest_name_of(const std::vector<RenamePair>& pairs, const RenameResult& result, std::size_t i);

// Checks every pair and decides every final name with the same rules as the run, without moving anything:
// each record says what the run would do (rest final_name) or why it would refuse the pair.
RenameResult plan_two_phase_rename(const std::filesystem::path& folder, const std::vector<RenamePair>& rename_pairs,
                                   ConflictMode conflict_mode = ConflictMode::strict,
                                   AutoSuffixMode auto_suffix_mode = AutoSuffixMode::space_paren);

RenameResult execute_two_phase_rename(const std::filesystem::path& folder, const std::vector<RenamePair>& rename_pairs,
                                      ConflictMode conflict_mode = ConflictMode::strict,
                                      AutoSuffixMode auto_suffix_mode = AutoSuffixMode::space_paren,
                                      const RunOptions& options = {});

}  // namespace engine
