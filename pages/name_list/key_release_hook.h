#pragma once

#include <functional>

#include <QObject>

class QEvent;

// Calls `on_release` after every key release in `watched`, including keys that change nothing (arrows,
// modifiers): an entry whose every key release reloads must react to those too. Owned by `watched`.
class KeyReleaseHook final : public QObject {
public:
    KeyReleaseHook(QObject* watched, std::function<void()> on_release);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> on_release_;
};
