#pragma once

#include <cstddef>

#include "engine/rename/run_options.h"

// One count across the phases of an in-place rename, which reports each phase's own count from zero.
// Every item of a phase is one step; the phases still to come are counted at the size of the phase at hand,
// since each takes only items the one before it kept. When a phase begins with fewer items than that, the
// total shrinks by what was counted too much, so the share done only ever grows, and so does the count.
class PhaseSteps {
public:
    struct Count {
        std::size_t done = 0;
        std::size_t total = 0;
    };

    // The count once `report` is taken in. A report of a phase already left is ignored.
    Count take(const engine::RunProgress& report);

private:
    int phase_ = -1;
    // The steps of the phases already left, each counted whole.
    std::size_t finished_ = 0;
    std::size_t phase_total_ = 0;
    Count count_;
};
