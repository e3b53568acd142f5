#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class WorkProgress;

// The modal dialog of long work: what is being done, "{done} / {total}" and a bar, and "取消" while the
// work can still be cancelled. It shows what the work reports; it never waits for the work itself.
class ProgressDialog final : public QDialog {
    Q_OBJECT

public:
    ProgressDialog(QWidget* parent, const QString& what, WorkProgress& progress, bool counts_items);

    // Takes over what the work has reported since the last call.
    void refresh();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void request_cancel();

    WorkProgress& progress_;
    bool counts_items_;
    QLabel* count_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
