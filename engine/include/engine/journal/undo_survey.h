#pragma once

#include <cstddef>
#include <filesystem>

#include "engine/journal/journal.h"

// What an undo of a finished run would find, before it moves anything: which items still stand where the
// run left them (those it takes back) and which were renamed or removed since (those it leaves alone).
// It finds every item as undo_run does, by its file number, so the counts are the undo's own.
namespace engine {

struct UndoSurvey {
    // Why undo_run would refuse the run (damaged, not finished, already undone, in use, folder gone or
    // replaced); none when it would go ahead.
    TakeBack::Refusal refusal = TakeBack::Refusal::none;
    // Where the run left them: the undo renames these back.
    std::size_t standing = 0;
    // Renamed since by someone else: left alone.
    std::size_t changed_since = 0;
    // Nowhere in the folder: moved away or removed since.
    std::size_t not_found = 0;
    // Under their old names already (failed or not moved by the run, or renamed back since).
    std::size_t already_back = 0;
};

// Looks at the folder of a finished run without changing anything.
UndoSurvey survey_undo(const std::filesystem::path& journal_file);

}  // namespace engine
