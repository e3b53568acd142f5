#pragma once

#include <functional>

#include <QApplication>
#include <QTimer>

// Runs `open`, which shows a modal dialog and returns only once it is closed, and calls `read` with that
// dialog from inside the dialog's own event loop; `read` closes it. A short timer owned here looks for
// the dialog, as Qt's own dialog tests do.
template <typename Dialog>
void read_modal_dialog(const std::function<void()>& open, const std::function<void(Dialog&)>& read) {
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        read(*dialog);
    });
    poll.start();
    open();
}
