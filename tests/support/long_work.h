#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "engine/testing/operation_delay.h"

// While alive, every rename and copy of the file-system layer takes `delay` longer, so that a few dozen
// files make work long enough to watch.
class SlowOperations {
public:
    explicit SlowOperations(std::chrono::microseconds delay) { engine::fs::testing::set_operation_delay(delay); }
    ~SlowOperations() { engine::fs::testing::set_operation_delay(std::chrono::microseconds(0)); }
    SlowOperations(const SlowOperations&) = delete;
    SlowOperations& operator=(const SlowOperations&) = delete;
};

// The progress dialog while one is shown, else null.
inline QWidget* shown_progress_dialog() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("progress_dialog") && w->isVisible()) return w;
    }
    return nullptr;
}

inline QPushButton* progress_cancel_button() {
    QWidget* dialog = shown_progress_dialog();
    return dialog ? dialog->findChild<QPushButton*>(QStringLiteral("progress_cancel")) : nullptr;
}

// Calls `check` on the GUI thread after `delay`, typically while work runs.
inline void after(std::chrono::milliseconds delay, std::function<void()> check) {
    QTimer::singleShot(delay, qApp, std::move(check));
}
