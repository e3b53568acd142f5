#include "gui/progress_dialog.h"

#include <climits>

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/work_progress.h"

ProgressDialog::ProgressDialog(QWidget* parent, WorkKind kind, WorkProgress& progress)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      progress_(progress),
      counts_items_(work_counts_items(kind)) {
    const QString what = work_title(kind);
    setObjectName("progress_dialog");
    setWindowTitle(what);
    setWindowModality(Qt::ApplicationModal);
    setMinimumWidth(360);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(what, this);
    label->setObjectName("progress_what");
    layout->addWidget(label);
    // Until the work names a phase it is reading the folder and its items, which is part of checking them.
    phase_ = new QLabel(translated_phase_text(engine::RunPhase::checking), this);
    phase_->setObjectName("progress_phase");
    phase_->setVisible(work_has_phases(kind));
    layout->addWidget(phase_);
    count_ = new QLabel(this);
    count_->setObjectName("progress_count");
    count_->setVisible(counts_items_);
    layout->addWidget(count_);
    bar_ = new QProgressBar(this);
    bar_->setObjectName("progress_bar");
    bar_->setAccessibleName(what);
    bar_->setTextVisible(false);
    layout->addWidget(bar_);
    cancel_ = new QPushButton(tr("取消"), this);
    cancel_->setObjectName("progress_cancel");
    cancel_->setAutoDefault(false);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    connect(cancel_, &QPushButton::clicked, this, &ProgressDialog::request_cancel);
    refresh();
}

void ProgressDialog::refresh() {
    const ProgressState state = progress_.state();
    if (state.phase) phase_->setText(translated_phase_text(*state.phase));
    if (counts_items_ && state.total > 0) {
        count_->setText(QString("%1 / %2").arg(state.done).arg(state.total));
        // The bar counts what the label counts; only a total beyond its int range is counted in coarser units.
        const std::size_t unit = state.total / INT_MAX + 1;
        bar_->setRange(0, static_cast<int>(state.total / unit));
        bar_->setValue(static_cast<int>(state.done / unit));
    } else {
        bar_->setRange(0, 0);
    }
    if (!progress_.cancellable()) {
        cancel_->setEnabled(false);
        cancel_->setText(tr("正在完成，无法取消"));
    } else if (progress_.cancel_requested()) {
        cancel_->setEnabled(false);
        cancel_->setText(tr("正在取消…"));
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
    // Ignoring the event keeps the window open while the work winds down.
    event->ignore();
}
