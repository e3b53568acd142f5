#include "gui/progress_dialog.h"

#include <algorithm>

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/work_progress.h"

namespace {

constexpr const char* cancel_text = "取消";
constexpr const char* finishing_text = "正在完成，无法取消";

}  // namespace

ProgressDialog::ProgressDialog(QWidget* parent, const QString& what, WorkProgress& progress, bool counts_items)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      progress_(progress),
      counts_items_(counts_items) {
    setObjectName("progress_dialog");
    setWindowTitle(what);
    setWindowModality(Qt::ApplicationModal);
    setMinimumWidth(360);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(what, this);
    label->setObjectName("progress_what");
    layout->addWidget(label);
    count_ = new QLabel(this);
    count_->setObjectName("progress_count");
    count_->setVisible(counts_items_);
    layout->addWidget(count_);
    bar_ = new QProgressBar(this);
    bar_->setObjectName("progress_bar");
    bar_->setAccessibleName(what);
    bar_->setTextVisible(false);
    layout->addWidget(bar_);
    cancel_ = new QPushButton(cancel_text, this);
    cancel_->setObjectName("progress_cancel");
    cancel_->setAutoDefault(false);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    connect(cancel_, &QPushButton::clicked, this, &ProgressDialog::request_cancel);
    refresh();
}

void ProgressDialog::refresh() {
    const std::size_t total = progress_.total();
    const std::size_t done = std::min(progress_.done(), total);
    if (counts_items_ && total > 0) {
        count_->setText(QString("%1 / %2").arg(done).arg(total));
        // The bar counts in thousandths, so that any total fits its int range.
        bar_->setRange(0, 1000);
        bar_->setValue(progress_.share_permille());
    } else {
        bar_->setRange(0, 0);
    }
    if (!progress_.cancellable()) {
        cancel_->setEnabled(false);
        cancel_->setText(finishing_text);
    } else if (progress_.cancel_requested()) {
        cancel_->setEnabled(false);
    }
}

void ProgressDialog::request_cancel() {
    if (!progress_.cancellable()) return;
    progress_.request_cancel();
    refresh();
}

// Escape asks to cancel, as the button does; the dialog itself stays until the work has ended.
void ProgressDialog::reject() { request_cancel(); }

void ProgressDialog::closeEvent(QCloseEvent* event) {
    request_cancel();
    event->ignore();
}
