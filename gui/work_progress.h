#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>

#include <QString>

#include "engine/rename/run_options.h"
#include "gui/phase_steps.h"

// How far work has come at one moment. Count and phase are taken together, so that what the dialog shows
// of them always belongs to one report.
struct ProgressState {
    std::size_t done = 0;
    // Zero until the work has said how much there is.
    std::size_t total = 0;
    // For an in-place rename, the phase at hand.
    std::optional<engine::RunPhase> phase;
};

// "正在检查…", "正在移到临时名称…" or "正在改为新名称…", as the source texts of their translations.
std::string_view phase_text(engine::RunPhase phase);
// The phase's text in the language of the translators installed now (the context "WorkProgress").
QString translated_phase_text(engine::RunPhase phase);

// The channel between work running off the GUI thread and the window: the work reports how far it is and
// whether it may still be cancelled, the window polls that and passes a cancel request back. Reports come
// at most every thousand items or once per file copied, so the lock they take costs nothing measurable.
class WorkProgress {
public:
    // For work in one stage: its own count of items.
    void report(std::size_t done, std::size_t total);
    // For an in-place rename: one phase's count, which goes into the count across all phases.
    void report_phase(const engine::RunProgress& report);
    // Once false, a cancel request can no longer be honoured (a rename's final pass has begun).
    void set_cancellable(bool cancellable) { cancellable_.store(cancellable, std::memory_order_relaxed); }
    void request_cancel() { cancel_requested_.store(true, std::memory_order_relaxed); }

    ProgressState state() const;
    bool cancellable() const { return cancellable_.load(std::memory_order_relaxed); }
    bool cancel_requested() const { return cancel_requested_.load(std::memory_order_relaxed); }

    // Options for an in-place run that report here and honour cancel requests made here.
    engine::RunOptions run_options(std::filesystem::path journal_dir);

private:
    mutable std::mutex mutex_;
    ProgressState state_;
    PhaseSteps steps_;
    std::atomic<bool> cancellable_{true};
    std::atomic<bool> cancel_requested_{false};
};
