#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/fs/file_identity.h"
#include "engine/rename/rename_engine.h"
#include "engine/rename/run_kind.h"
#include "engine/rename/run_options.h"

// The journals that in-place runs keep (see RunOptions::journal_dir): what they say, undo of a finished
// run, and restoring a run that a crash interrupted. A restore and an undo are journaled runs themselves,
// so a crash in one of them is offered again at the next start and still brings every item back.
namespace engine {

// What one journal says about its run, read from its header and its last records only.
struct JournalRecord {
    std::filesystem::path file;
    RunKind kind = RunKind::rename;
    // The folder as an absolute path (as the run was given it, in journals of the first format).
    std::string folder;
    std::chrono::system_clock::time_point started;
    std::size_t items = 0;
    bool finished = false;
    // How many items the run renamed and how many failed, once it finished.
    std::size_t renamed = 0;
    std::size_t failed = 0;
    // Taken back: undone after it finished, or restored after a crash.
    bool undone = false;
    // Not a journal, or damaged: never acted on.
    bool damaged = false;
    // Still written by a run of another process (or another window): not interrupted, so not to be restored.
    bool in_use = false;
    // For a restore or an undo: the journal file of the run it takes back.
    std::filesystem::path takes_back;
    // An interrupted restore or undo whose run has since been taken back by another: nothing left to do.
    bool superseded = false;

    // Whether the run needs restoring: interrupted, not running, not taken back.
    bool unfinished() const { return !damaged && !finished && !undone && !superseded && !in_use; }
};

// The journals in `journal_dir`, newest first. A damaged file is listed as damaged; nothing throws.
std::vector<JournalRecord> list_journals(const std::filesystem::path& journal_dir);
// What one journal file says; damaged when it cannot be read as a journal.
JournalRecord describe_journal(const std::filesystem::path& journal_file);

// Removes what a crash while a journal was first written leaves in the journal folder.
void remove_journal_leftovers(const std::filesystem::path& journal_dir);

// What is where now in the folder of a journaled run, without changing anything.
enum class FolderState { same, renumbered, missing, other };
struct Survey {
    FolderState folder = FolderState::missing;
    std::size_t under_temporary = 0;
    std::size_t under_new = 0;
    std::size_t under_old = 0;
    std::size_t elsewhere = 0;
    std::size_t not_found = 0;
};
Survey survey_run(const std::filesystem::path& journal_file);

// An interrupted run to offer at start: the run to take back and how (a crash in a restore or an undo is
// offered as the run it was taking back).
struct PendingRun {
    JournalRecord run;
    // True when the run had finished and an undo of it was interrupted; false when the run itself was.
    bool undo = false;
};
std::vector<PendingRun> pending_runs(const std::filesystem::path& journal_dir);

// The interrupted run, if any, that a new run on `folder` must wait for: one whose folder is `folder`
// (found by its identity, so another folder moved to that path is not held up), one whose folder holds
// `folder`, or one among whose items `folder` itself may be.
std::optional<PendingRun> pending_run_on(const std::filesystem::path& journal_dir, const std::filesystem::path& folder);

// What a restore or an undo did. `pairs` are (the name found now, the name to give back), one per item of
// the run that had to move or could not be found; `result` has one record per pair.
struct TakeBack {
    enum class Refusal {
        none,
        damaged,
        already_ended,
        not_finished,
        already_undone,
        in_use,
        folder_missing,
        other_folder,
    };
    Refusal refusal = Refusal::none;
    std::string folder;
    std::filesystem::path journal;
    std::vector<RenamePair> pairs;
    RenameResult result;
};

// Puts every item of a run that did not finish back under its old name, wherever the crash left it (old,
// temporary or final name, or the temporary name of an interrupted restore), found by its file number. A
// name it had is given back byte for byte; where another entry holds it meanwhile, an item under a
// temporary name takes a free numbered form of it rather than stay hidden. Marks the journal undone once no
// item is left under a temporary name, unless the caller cancelled.
TakeBack restore_unfinished(const std::filesystem::path& journal_file, const RunOptions& options = {});

// Renames every item of a finished run that still stands where the run left it back to its old name; an
// item renamed or removed since is reported and left alone. Marks the journal undone.
TakeBack undo_run(const std::filesystem::path& journal_file, const RunOptions& options = {});

// Marks a journal as needing nothing more, for a run whose folder is gone for good; changes no entry.
void give_up_restoring(const std::filesystem::path& journal_file);

}  // namespace engine
