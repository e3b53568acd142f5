#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include "gui/work_kind.h"
#include "gui/work_progress.h"

class QWidget;

// How long work may run before its progress dialog shows: short work never flashes a dialog.
inline constexpr std::chrono::milliseconds progress_dialog_delay{300};

// Runs `body` on a worker thread and returns once it has finished (rethrowing what it threw). Meanwhile the
// window repaints and answers the desktop; input meant for the window is dropped, so that a second click
// cannot start a second run; once the work has lasted progress_dialog_delay, a modal dialog titled by
// `kind` shows what `progress` reports, and its cancel button, Esc and its close button ask `progress` to
// cancel.
void run_work(QWidget* parent, WorkKind kind, WorkProgress& progress, const std::function<void()>& body);

// The same for work that gives a result.
template <typename Result>
Result run_in_background(QWidget* parent, WorkKind kind, const std::function<Result(WorkProgress&)>& work) {
    WorkProgress progress;
    std::optional<Result> result;
    run_work(parent, kind, progress, [&] { result.emplace(work(progress)); });
    return *std::move(result);
}
