#include "gui/work_progress.h"

#include <algorithm>
#include <string>

#include <QCoreApplication>

std::string_view phase_text(engine::RunPhase phase) {
    switch (phase) {
        // Reading the folder is the first part of checking it.
        case engine::RunPhase::listing:
        case engine::RunPhase::checking: return QT_TRANSLATE_NOOP("WorkProgress", "正在检查…");
        case engine::RunPhase::moving_to_temporary: return QT_TRANSLATE_NOOP("WorkProgress", "正在移到临时名称…");
        case engine::RunPhase::moving_to_final: return QT_TRANSLATE_NOOP("WorkProgress", "正在改为新名称…");
    }
    return {};
}

QString translated_phase_text(engine::RunPhase phase) {
    return QCoreApplication::translate("WorkProgress", std::string(phase_text(phase)).c_str());
}

void WorkProgress::report(std::size_t done, std::size_t total) {
    const std::lock_guard lock(mutex_);
    state_.done = std::min(done, total);
    state_.total = total;
}

void WorkProgress::report_phase(const engine::RunProgress& report) {
    const std::lock_guard lock(mutex_);
    // The folder's entries are not yet items: the listing names the phase and leaves the count at zero.
    if (report.phase == engine::RunPhase::listing) {
        if (!state_.phase) state_.phase = engine::RunPhase::checking;
        return;
    }
    const PhaseSteps::Count count = steps_.take(report);
    state_.done = count.done;
    state_.total = count.total;
    state_.phase = std::max(state_.phase.value_or(report.phase), report.phase);
}

ProgressState WorkProgress::state() const {
    const std::lock_guard lock(mutex_);
    return state_;
}

engine::RunOptions WorkProgress::run_options(std::filesystem::path journal_dir) {
    engine::RunOptions options;
    options.journal_dir = std::move(journal_dir);
    options.on_progress = [this](const engine::RunProgress& p) {
        // Before the report, so that the dialog never offers a cancel for a phase it already names.
        if (p.phase == engine::RunPhase::moving_to_final) set_cancellable(false);
        report_phase(p);
    };
    options.cancel_requested = [this] { return cancel_requested(); };
    return options;
}
