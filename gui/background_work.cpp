#include "gui/background_work.h"

#include <exception>
#include <memory>
#include <thread>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "gui/progress_dialog.h"

namespace {

constexpr std::chrono::milliseconds poll_interval{50};

bool is_user_input(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Close: return true;
        default: return false;
    }
}

// Drops the user's input everywhere but in the progress dialog while work runs, so that nothing in the
// window can be started twice, even before the dialog shows. Closing the window waits for the work too.
class InputBlocker final : public QObject {
public:
    InputBlocker() { qApp->installEventFilter(this); }
    ~InputBlocker() override { qApp->removeEventFilter(this); }

    void allow(QWidget* dialog) { dialog_ = dialog; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!is_user_input(event->type()) || within_dialog(watched)) return false;
        if (event->type() == QEvent::Close) event->ignore();
        return true;
    }

private:
    // What the window system delivers (a click, a key, the title bar's close button) reaches the dialog's
    // QWindow first, and only from there the widget under the pointer or with the focus.
    bool within_dialog(QObject* watched) const {
        if (!dialog_) return false;
        if (auto* widget = qobject_cast<QWidget*>(watched)) return widget == dialog_ || dialog_->isAncestorOf(widget);
        if (auto* window = qobject_cast<QWindow*>(watched)) return window == dialog_->windowHandle();
        return false;
    }

    QPointer<QWidget> dialog_;
};

}  // namespace

void run_work(QWidget* parent, WorkKind kind, WorkProgress& progress, const std::function<void()>& body) {
    InputBlocker blocker;
    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            body();
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued to the GUI thread: it ends the loop even when the work ended before the loop began.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });

    std::unique_ptr<ProgressDialog> dialog;
    QTimer show_timer;
    show_timer.setSingleShot(true);
    QObject::connect(&show_timer, &QTimer::timeout, [&] {
        dialog = std::make_unique<ProgressDialog>(parent, kind, progress);
        blocker.allow(dialog.get());
        dialog->show();
    });
    show_timer.start(progress_dialog_delay);
    QTimer poll_timer;
    QObject::connect(&poll_timer, &QTimer::timeout, [&] {
        if (dialog) dialog->refresh();
    });
    poll_timer.start(poll_interval);

    loop.exec();
    worker.join();
    poll_timer.stop();
    show_timer.stop();
    dialog.reset();
    if (failure) std::rethrow_exception(failure);
}
