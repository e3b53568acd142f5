#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/rename_engine.h"
#include "engine/run_options.h"

// The journals that in-place runs keep (see RunOptions::journal_dir): what they say, undo of a finished
// run, and restoring a run that a crash interrupted.
namespace engine {

struct JournalRecord {
    std::filesystem::path file;
    // The folder as the run was given it.
    std::string folder;
    std::chrono::system_clock::time_point started;
    std::size_t items = 0;
    bool finished = false;
    // How many items the run renamed, once it finished.
    std::size_t renamed = 0;
    // Taken back: undone after it finished, or restored after a crash.
    bool undone = false;
    // Not a journal, or damaged: never acted on.
    bool damaged = false;
    // Still written by a run of another process: not interrupted, so not to be restored.
    bool in_use = false;
};

// The journals in `journal_dir`, newest first. A damaged file is listed as damaged; nothing throws.
std::vector<JournalRecord> list_journals(const std::filesystem::path& journal_dir);
// What one journal file says; damaged when it cannot be read as a journal.
JournalRecord describe_journal(const std::filesystem::path& journal_file);

// Puts every item of a run that did not finish back under its old name, wherever the crash left it (old,
// temporary or final name), through the two-phase rename, so that exchanges and cycles come back too. An
// item that a later program moved or deleted is reported, not guessed at. Marks the journal undone unless
// the caller cancelled. The restore itself keeps no journal: this one still says where everything was.
RenameResult restore_unfinished(const std::filesystem::path& journal_file, const RunOptions& options = {});

// Renames every applied pair of a finished run back (final name to old name) through the two-phase rename
// in strict mode, and marks the journal undone. Items changed since are reported with the engine's lines.
RenameResult undo_run(const std::filesystem::path& journal_file, const RunOptions& options = {});

}  // namespace engine
