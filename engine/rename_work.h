#pragma once

// The working records of one two-phase run and the passes that plan and move them; private to the engine.
// A record is kept small: a run of 100,000 items pays for every page of fresh memory it touches.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file_system.h"
#include "engine/folder_names.h"
#include "engine/rename_engine.h"

namespace engine::run {

// One pair that passed the check pass. Items are addressed by name relative to the folder.
struct WorkItem {
    const std::string* old_name = nullptr;
    // How the folder spells the current name (see FolderNames::spelling_of).
    std::string_view spelling;
    // The trimmed new name; from the final-name pass on, the final name.
    std::string name;
    std::string key;
    // The 32 hex digits of the temporary name, drawn before anything moves.
    std::array<char, 32> temp_hex{};
    // Taken from the check pass: within one run only the item itself moves its entry.
    bool src_is_file = false;
    bool blocked = false;

    // The key of the current name, which its spelling shares; made when first asked for, since only
    // conflicts need it.
    const std::string& old_key() const;
    // ".__tmp_renamer__" + the hex digits + the current name's extension for a file.
    std::string temp_name() const;

private:
    mutable std::string old_key_;
};

// What every pass needs: the folder, what it held at the start, the caller's options and the result.
struct Run {
    const std::filesystem::path& folder_path;
    fs::FolderAccess& folder;
    const FolderNames& names;
    const RunOptions& options;
    RenameResult& result;

    void fail(std::string line);
    void report(RunPhase phase, std::size_t done, std::size_t total) const;
    bool cancel_requested() const { return options.cancel_requested && options.cancel_requested(); }
};

std::string pair_line(std::string_view old_name, std::string_view new_name, std::string_view reason);

// With `strict`: to a fixed point, an item is blocked when an entry holds its new name and no item still
// moving vacates that name; blocked items fail with "目标已存在" and are dropped.
void existing_target_pass(Run& run, std::vector<WorkItem>& items);
// Fixes each item's final name; with `auto_suffix` a taken name gets the first free numbered form.
void final_name_pass(const Run& run, std::vector<WorkItem>& items, AutoSuffixMode form);

// The moves: every item to its temporary name, back again where its final name stays held, then every
// moved item to its final name. Returns false when the caller cancelled before the final pass; then every
// moved item has been put back.
bool move_items(Run& run, std::vector<WorkItem>& items);

}  // namespace engine::run
