/*
 * Runs one job at a time on its own thread and posts the result to this object's thread, where
 * finished() joins the worker and either starts the waiting job or hands the result over. The
 * job's thread reads only the atomic generation_; the other members have no lock, so request()
 * belongs on the object's thread too.
 */
#include "pages/numbering/preview_worker.h"

#include <exception>
#include <utility>

#include <QCoreApplication>

#include "gui/qt_text.h"

PreviewWorker::PreviewWorker(QObject* parent, OnReady on_ready) : QObject(parent), on_ready_(std::move(on_ready)) {}

PreviewWorker::~PreviewWorker() {
    ++generation_;
    // The thread's last act posts its result to this object; the posted event dies with the object.
    if (worker_.joinable()) worker_.join();
}

void PreviewWorker::request(Job job) {
    const std::uint64_t generation = ++generation_;
    // Stays joinable until finished() joins it, even if the job has already returned, so a request
    // in that gap waits as well.
    if (worker_.joinable()) {
        waiting_ = std::move(job);
        return;
    }
    start(generation, std::move(job));
}

void PreviewWorker::start(std::uint64_t generation, Job job) {
    running_ = generation;
    worker_ = std::thread([this, generation, job = std::move(job)] {
        numbering::PreviewMade made;
        try {
            made = job([this, generation] { return generation_.load() != generation; });
        } catch (const std::exception&) {
            // Memory ran out, most likely; the page says so instead of showing half a preview.
            made.state = numbering::OrderState::made;
            made.preview = {utf8_from_qstring(QCoreApplication::translate("PreviewWorker", "无法生成预览，请重试。")),
                            nullptr};
        }
        QMetaObject::invokeMethod(
            this, [this, generation, made = std::move(made)]() mutable { finished(generation, std::move(made)); },
            Qt::QueuedConnection);
    });
}

void PreviewWorker::finished(std::uint64_t generation, numbering::PreviewMade made) {
    if (generation != running_ || !worker_.joinable()) return;
    worker_.join();
    // With requests 1, 2 and 3 made during job 1, 3 has replaced 2 and starts here as generation
    // 3.
    if (waiting_) {
        Job next = *std::move(waiting_);
        waiting_.reset();
        start(generation_.load(), std::move(next));
        return;
    }
    if (generation != generation_.load()) return;
    answered_ = generation;
    on_ready_(std::move(made));
}
