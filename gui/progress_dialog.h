#pragma once

#include <QDialog>

#include "gui/work_kind.h"

class QLabel;
class QProgressBar;
class QPushButton;
class WorkProgress;

// The modal dialog of long work: its title names the kind of work; below it, for an in-place rename, the
// phase at hand; then "{done} / {total}" and a bar that shows the same share of the same count; and
// "取消" while the work can still be cancelled, which Esc and the title bar's close button also mean.
// It shows what the work reports; it never waits for the work itself.
class ProgressDialog final : public QDialog {
    Q_OBJECT

public:
    ProgressDialog(QWidget* parent, WorkKind kind, WorkProgress& progress);

    // Takes over what the work has reported since the last call.
    void refresh();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void request_cancel();

    WorkProgress& progress_;
    bool counts_items_;
    QLabel* phase_ = nullptr;
    QLabel* count_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
