/*
 * Filters the events of one object and runs a callback on its key releases.
 */
#include "pages/name_list/key_release_hook.h"

#include <utility>

#include <QEvent>

KeyReleaseHook::KeyReleaseHook(QObject* watched, std::function<void()> on_release)
    : QObject(watched), on_release_(std::move(on_release)) {
    watched->installEventFilter(this);
}

bool KeyReleaseHook::eventFilter(QObject* watched, QEvent* event) {
    // The callback runs before the watched object handles the release, which is then passed on.
    if (event->type() == QEvent::KeyRelease) on_release_();
    return QObject::eventFilter(watched, event);
}
