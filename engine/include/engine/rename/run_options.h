#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>

#include "engine/rename/run_kind.h"

namespace engine {

// Listing reads the folder (its total is 0: not known until the end); the others count the run's items.
enum class RunPhase { listing, checking, moving_to_temporary, moving_to_final };

struct RunProgress {
    RunPhase phase;
    std::size_t done;
    std::size_t total;
};

// How a caller watches and steers one in-place run. Every member may be left empty.
struct RunOptions {
    // Where the run keeps its journal; empty: no journal.
    std::filesystem::path journal_dir;
    // What the journal says the run was.
    RunKind kind = RunKind::rename;
    // Called on the running thread at every phase change and at most every 1,000 items.
    std::function<void(const RunProgress&)> on_progress;
    // Polled between items; honoured until the final pass begins.
    std::function<bool()> cancel_requested;
};

}  // namespace engine
