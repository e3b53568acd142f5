#include "pages/workbook/forecast_worker.h"

#include <exception>
#include <utility>

ForecastWorker::ForecastWorker(QObject* parent, OnReady on_ready) : QObject(parent), on_ready_(std::move(on_ready)) {}

ForecastWorker::~ForecastWorker() {
    // The thread's last act posts its result to this object; the posted event dies with the object.
    if (worker_.joinable()) worker_.join();
}

void ForecastWorker::request(std::filesystem::path folder,
                             std::shared_ptr<const std::vector<workbook::RenameRule>> rules) {
    Request next{std::move(folder), std::move(rules), ++generation_};
    if (busy()) {
        waiting_ = std::move(next);
        return;
    }
    start(std::move(next));
}

void ForecastWorker::drop() {
    ++generation_;
    waiting_.reset();
}

void ForecastWorker::drop_and_wait() {
    drop();
    if (worker_.joinable()) worker_.join();
}

void ForecastWorker::start(Request request) {
    running_ = request.generation;
    worker_ = std::thread([this, request = std::move(request)] {
        std::shared_ptr<const workbook::RuleForecast> forecast;
        try {
            forecast = std::make_shared<const workbook::RuleForecast>(
                workbook::forecast_rules(request.folder, *request.rules));
        } catch (const std::exception&) {
            // Nothing is foreseen; the run meets the same trouble and reports it.
        }
        QMetaObject::invokeMethod(
            this, [this, generation = request.generation, forecast] { finished(generation, forecast); },
            Qt::QueuedConnection);
    });
}

void ForecastWorker::finished(std::uint64_t generation, std::shared_ptr<const workbook::RuleForecast> forecast) {
    // The notice of a thread that drop_and_wait() already joined may come after a newer thread started.
    if (!worker_.joinable() || generation != running_) return;
    worker_.join();
    if (waiting_) {
        Request next = *std::move(waiting_);
        waiting_.reset();
        start(std::move(next));
        return;
    }
    if (generation == generation_) on_ready_(std::move(forecast));
}
