#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <QObject>

#include "pages/workbook/rename_rule.h"
#include "pages/workbook/rule_forecast.h"

// Forecasts rules off the GUI thread, so that a folder typed or picked while 100,000 rules are loaded
// never holds the window up or drops a key typed meanwhile. One forecast is computed at a time and
// handed to `on_ready` on the GUI thread; a request made meanwhile supersedes it, and its result is
// dropped when it ends, as after `drop`.
class ForecastWorker final : public QObject {
public:
    // A null forecast: the rules could not be forecast (the run itself then says what goes wrong).
    using OnReady = std::function<void(std::shared_ptr<const workbook::RuleForecast>)>;

    ForecastWorker(QObject* parent, OnReady on_ready);
    // Waits for the forecast in flight, whose thread must not outlive the worker it reports to.
    ~ForecastWorker() override;
    ForecastWorker(const ForecastWorker&) = delete;
    ForecastWorker& operator=(const ForecastWorker&) = delete;

    void request(std::filesystem::path folder, std::shared_ptr<const std::vector<workbook::RenameRule>> rules);
    // Forgets every request made so far: nothing more reaches `on_ready` until the next one.
    void drop();
    // The same, and returns once the forecast in flight has ended, so that nothing reads the folder any more.
    void drop_and_wait();

private:
    // Whether a forecast is being computed, wanted or not.
    bool busy() const { return worker_.joinable(); }

    struct Request {
        std::filesystem::path folder;
        std::shared_ptr<const std::vector<workbook::RenameRule>> rules;
        std::uint64_t generation;
    };

    void start(Request request);
    void finished(std::uint64_t generation, std::shared_ptr<const workbook::RuleForecast> forecast);

    OnReady on_ready_;
    // The newest request, counted; a result of an older one is dropped.
    std::uint64_t generation_ = 0;
    // The request whose forecast the thread computes.
    std::uint64_t running_ = 0;
    // A request that waits for the forecast in flight to end.
    std::optional<Request> waiting_;
    std::thread worker_;
};
