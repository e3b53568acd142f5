#include "gui/work_progress.h"

engine::RunOptions WorkProgress::run_options(std::filesystem::path journal_dir) {
    engine::RunOptions options;
    options.journal_dir = std::move(journal_dir);
    options.on_progress = [this](const engine::RunProgress& p) {
        if (p.phase == engine::RunPhase::moving_to_final) set_cancellable(false);
        report(p.done, p.total);
    };
    options.cancel_requested = [this] { return cancel_requested(); };
    return options;
}
