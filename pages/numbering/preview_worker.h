#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>

#include <QObject>

#include "pages/numbering/page_preview.h"

// Makes the Numbering page's previews off the GUI thread, one at a time, so that a keystroke is drawn
// before any of the work its preview takes, and hands each to `on_ready` on the GUI thread. A request
// made meanwhile supersedes the one in flight, which is told so (it stops at its next step) and whose
// result is dropped; of several requests made meanwhile only the newest is made.
class PreviewWorker final : public QObject {
public:
    // What a job is given: whether a newer request has come since it began.
    using Superseded = std::function<bool()>;
    using Job = std::function<numbering::PreviewMade(const Superseded& superseded)>;
    using OnReady = std::function<void(numbering::PreviewMade)>;

    PreviewWorker(QObject* parent, OnReady on_ready);
    // Stops the job in flight at its next step and waits for it: its thread reports to this object.
    ~PreviewWorker() override;
    PreviewWorker(const PreviewWorker&) = delete;
    PreviewWorker& operator=(const PreviewWorker&) = delete;

    void request(Job job);
    // Whether the newest request has not been handed to `on_ready` yet.
    bool pending() const { return answered_ != generation_.load(); }

private:
    void start(std::uint64_t generation, Job job);
    void finished(std::uint64_t generation, numbering::PreviewMade made);

    OnReady on_ready_;
    // The newest request, counted; the job in flight reads it to learn that it is superseded.
    std::atomic<std::uint64_t> generation_{0};
    std::uint64_t answered_ = 0;
    // The request whose job the thread runs.
    std::uint64_t running_ = 0;
    // The newest request, while it waits for the job in flight to end.
    std::optional<Job> waiting_;
    std::thread worker_;
};
