#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/journal/journal.h"
#include "engine/rename/rename_engine.h"

class Dialogs;

// What a page tells the user when a run or an undo has ended: one box, of one kind, with its title and
// text. Every page builds it from the run's records and shows it through show_outcome.
struct RunOutcome {
    enum class Box { information, warning, error };
    Box box = Box::information;
    std::string title;
    std::string text;
};

// An in-place run: refused when it could not write its journal (nothing was renamed), else cancelled,
// else `done_title` over `summary` and what it adds when the journal broke during the run.
RunOutcome run_outcome(const std::vector<engine::RenamePair>& pairs, const engine::RenameResult& result,
                       std::string_view done_title, const std::string& summary);
// An undo of a page's last run: cancelled, or its counts and failures.
RunOutcome undo_outcome(const engine::TakeBack& back);

void show_outcome(Dialogs& dialogs, const RunOutcome& outcome);
