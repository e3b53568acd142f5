#pragma once

#include <functional>

#include <QObject>

// Calls back on every key release in the watched widget and on nothing else, so that text set by the
// program itself never counts as the user's typing.
class KeyReleaseFilter final : public QObject {
public:
    // The filter is owned by `watched`.
    KeyReleaseFilter(QObject* watched, std::function<void()> on_release);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> on_release_;
};
