#pragma once

#include <string>

#include "gui/history/history_words.h"
#include "gui/history/run_entry.h"

// What can be done to take a past run back, or why it can no longer be.
namespace history {

enum class TakeBackWay {
    none,
    // A finished in-place run: engine::undo_run.
    undo,
    // An interrupted run: restored through the start's own restore.
    restore,
    // A copy pass: its unchanged copies go to the trash.
    trash_copies,
};

struct TakeBackVerdict {
    TakeBackWay way = TakeBackWay::none;
    // What the way does, or why there is none.
    std::string note;
};

TakeBackVerdict verdict_of(const RunEntry& entry, const HistoryWords& words = {});

}  // namespace history
