#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>

#include "engine/run_options.h"

// The channel between work running off the GUI thread and the window: the work reports how far it is and
// whether it may still be cancelled, the window polls that and passes a cancel request back. Plain
// atomics, so that reporting costs the work nothing it could measure.
class WorkProgress {
public:
    void report(std::size_t done, std::size_t total) {
        total_.store(total, std::memory_order_relaxed);
        done_.store(done, std::memory_order_relaxed);
    }
    // For work in stages, how much of the whole is done, in thousandths: the bar then moves forward across
    // the stages while the count shows the stage at hand.
    void report_share(int permille) { permille_.store(permille, std::memory_order_relaxed); }
    // Once false, a cancel request can no longer be honoured (a rename's final pass has begun).
    void set_cancellable(bool cancellable) { cancellable_.store(cancellable, std::memory_order_relaxed); }
    void request_cancel() { cancel_requested_.store(true, std::memory_order_relaxed); }

    std::size_t done() const { return done_.load(std::memory_order_relaxed); }
    std::size_t total() const { return total_.load(std::memory_order_relaxed); }
    // The share done in thousandths: as reported, else the count's.
    int share_permille() const;
    bool cancellable() const { return cancellable_.load(std::memory_order_relaxed); }
    bool cancel_requested() const { return cancel_requested_.load(std::memory_order_relaxed); }

    // Options for an in-place run that report here and honour cancel requests made here.
    engine::RunOptions run_options(std::filesystem::path journal_dir);

private:
    std::atomic<std::size_t> done_{0};
    std::atomic<std::size_t> total_{0};
    std::atomic<int> permille_{-1};
    std::atomic<bool> cancellable_{true};
    std::atomic<bool> cancel_requested_{false};
};
