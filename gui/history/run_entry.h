#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/rename/run_kind.h"

// One past run as the list of runs shows it: an in-place run from its journal, or a copy pass of the
// Name-list page from its record, read from their headers and last records only.
namespace history {

enum class RunPage { numbering, text_removal, random, workbook, restore, undo, rename, copy };

enum class RunState {
    finished,
    undone,
    // Interrupted: its items wait to be restored.
    unfinished,
    damaged,
    // Still written by a run going on in this or another window.
    in_use,
};

struct RunEntry {
    // Its journal, or the record of a copy pass.
    std::filesystem::path file;
    RunPage page = RunPage::rename;
    RunState state = RunState::damaged;
    std::chrono::system_clock::time_point started;
    // The folder it renamed in; for a copy pass the output folder.
    std::string folder;
    // A copy pass's source folder; empty otherwise.
    std::string source_folder;
    std::size_t items = 0;
    // Whether the run came to its end and so has counts.
    bool counted = false;
    std::size_t succeeded = 0;
    std::size_t failed = 0;
    // For a restore or an undo: the journal of the run it takes back.
    std::filesystem::path takes_back;
    // An interrupted restore or undo whose run another has taken back since: nothing is left to do.
    bool superseded = false;

    bool is_copy() const { return page == RunPage::copy; }
    friend bool operator==(const RunEntry&, const RunEntry&) = default;
};

RunPage page_of(engine::RunKind kind);

// The journals and copy records in `journal_dir`, newest first. Nothing throws; an unreadable file is
// listed as damaged.
std::vector<RunEntry> list_runs(const std::filesystem::path& journal_dir);

}  // namespace history
