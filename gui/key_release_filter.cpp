/*
 * Watches key releases without consuming them: the callback runs first, then the event goes on to
 * the widget.
 */
#include "gui/key_release_filter.h"

#include <QEvent>

KeyReleaseFilter::KeyReleaseFilter(QObject* watched, std::function<void()> on_release)
    : QObject(watched), on_release_(std::move(on_release)) {
    watched->installEventFilter(this);
}

bool KeyReleaseFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) on_release_();
    return QObject::eventFilter(watched, event);
}
