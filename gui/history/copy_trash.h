#pragma once

#include "engine/copies/copy_record.h"
#include "gui/history/trash_outcome.h"

class WorkProgress;

// Takes a copy pass back: every copy still as the pass made it goes to the system's trash, where the user
// can get it back; nothing is deleted. A copy changed since or gone is left alone and reported. Once no
// copy is left that could still go, the record says the pass was undone.
history::TrashOutcome trash_unchanged_copies(const engine::CopyRecord& record, WorkProgress& progress);
