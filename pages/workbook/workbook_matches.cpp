#include "pages/workbook/workbook_page.h"

#include <QLineEdit>
#include <QTimer>

#include "gui/qt_text.h"
#include "pages/workbook/forecast_worker.h"
#include "pages/workbook/rule_table_model.h"

void WorkbookPage::follow_folder_field() {
    forecaster_ = new ForecastWorker(
        this, [this](std::shared_ptr<const workbook::RuleForecast> forecast) { show_forecast(std::move(forecast)); });
    match_timer_ = new QTimer(this);
    match_timer_->setObjectName(QStringLiteral("t3_match_timer"));
    match_timer_->setSingleShot(true);
    // A long path typed by hand is forecast once it is there, not for every folder on the way.
    match_timer_->setInterval(200);
    connect(match_timer_, &QTimer::timeout, this, [this] { refresh_matches(); });
    connect(entry_folder_, &QLineEdit::textEdited, this, [this] { match_timer_->start(); });
    connect(entry_folder_, &QLineEdit::returnPressed, this, [this] { refresh_matches(); });
}

void WorkbookPage::refresh_matches() {
    if (!rules_ || folder().isEmpty()) {
        stop_forecasts();
        show_forecast(nullptr);
        return;
    }
    match_timer_->stop();
    forecaster_->request(path_from_qstring(folder()), rules_);
}

void WorkbookPage::stop_forecasts() {
    match_timer_->stop();
    forecaster_->drop();
}

void WorkbookPage::settle_forecasts() {
    match_timer_->stop();
    // A forecast still reading the folder while a run moves its entries foresees nothing, and its lookups
    // would only compete with the run's own (on a FUSE volume, through the same kernel cache).
    forecaster_->drop_and_wait();
}

void WorkbookPage::show_forecast(std::shared_ptr<const workbook::RuleForecast> forecast) {
    rows_->show_forecast(std::move(forecast));
    emit matches_shown();
}
