#include "gui/phase_steps.h"

#include <algorithm>

namespace {

constexpr int last_phase = static_cast<int>(engine::RunPhase::moving_to_final);

}  // namespace

PhaseSteps::Count PhaseSteps::take(const engine::RunProgress& report) {
    const int phase = static_cast<int>(report.phase);
    if (phase < phase_) return count_;
    if (phase > phase_) {
        // A phase left between two reports is finished all the same: the next one starts only after it.
        if (phase_ >= 0) finished_ += phase_total_;
        phase_ = phase;
        phase_total_ = report.total;
    }
    const auto phases_to_come = static_cast<std::size_t>(last_phase - phase);
    count_.total = finished_ + phase_total_ * (1 + phases_to_come);
    count_.done = std::max(count_.done, finished_ + std::min(report.done, phase_total_));
    return count_;
}
