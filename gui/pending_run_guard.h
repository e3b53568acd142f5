#pragma once

#include <filesystem>

#include "engine/journal/journal.h"

class Dialogs;
class QWidget;

// A folder whose last run was interrupted holds items under temporary names and a journal that still
// knows their way back: no page may run on it (or inside it) before it is restored.

// True when a run on `folder` may go on. Otherwise says "该文件夹有一次未完成的重命名，请先恢复原名称。" and
// offers "立即恢复", which restores the interrupted run at once; the run asked for does not go on either way.
bool may_run_on(QWidget* parent, Dialogs& dialogs, const std::filesystem::path& journal_folder,
                const std::filesystem::path& folder);

// Takes an interrupted run back off the GUI thread with a progress dialog, and shows what came of it.
void restore_pending(QWidget* parent, Dialogs& dialogs, const engine::PendingRun& pending);
