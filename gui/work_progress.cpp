#include "gui/work_progress.h"

#include <algorithm>

namespace {

// Where each phase of a rename starts on the bar and how much of it it takes, in thousandths: checking is
// quick, the two passes of renames take about as long as each other.
struct PhaseShare {
    int start;
    int width;
};

PhaseShare share_of(engine::RunPhase phase) {
    switch (phase) {
        case engine::RunPhase::listing: return {0, 0};
        case engine::RunPhase::checking: return {0, 100};
        case engine::RunPhase::moving_to_temporary: return {100, 450};
        case engine::RunPhase::moving_to_final: return {550, 450};
    }
    return {0, 1000};
}

}  // namespace

int WorkProgress::share_permille() const {
    const int reported = permille_.load(std::memory_order_relaxed);
    if (reported >= 0) return reported;
    const std::size_t all = total();
    return all == 0 ? 0 : static_cast<int>(std::min(done(), all) * 1000 / all);
}

engine::RunOptions WorkProgress::run_options(std::filesystem::path journal_dir) {
    engine::RunOptions options;
    options.journal_dir = std::move(journal_dir);
    options.on_progress = [this](const engine::RunProgress& p) {
        if (p.phase == engine::RunPhase::moving_to_final) set_cancellable(false);
        report(p.done, p.total);
        const PhaseShare share = share_of(p.phase);
        const std::size_t part =
            p.total == 0 ? 0 : std::min(p.done, p.total) * static_cast<std::size_t>(share.width) / p.total;
        report_share(share.start + static_cast<int>(part));
    };
    options.cancel_requested = [this] { return cancel_requested(); };
    return options;
}
