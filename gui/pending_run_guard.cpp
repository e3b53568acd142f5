/*
 * Keeps a new run off a folder that still has an interrupted one, and takes that interrupted run
 * back if the user agrees. may_run_on() looks for a pending run and asks; restore_pending() does
 * the work in the background and then shows one box for the result.
 */
#include "gui/pending_run_guard.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "gui/background_work.h"
#include "gui/dialogs.h"
#include "gui/qt_text.h"
#include "gui/run_texts.h"

bool may_run_on(QWidget* parent, Dialogs& dialogs, const std::filesystem::path& journal_folder,
                const std::filesystem::path& folder) {
    // Without a journal folder there is nowhere to look for a pending run, so nothing blocks the
    // new one.
    if (journal_folder.empty()) return true;
    const std::optional<engine::PendingRun> pending = engine::pending_run_on(journal_folder, folder);
    if (!pending) return true;
    const std::optional<int> choice =
        dialogs.ask(QCoreApplication::translate("PendingRunGuard", "警告"),
                    QCoreApplication::translate("PendingRunGuard", "该文件夹有一次未完成的重命名，请先恢复原名称。"),
                    {QCoreApplication::translate("PendingRunGuard", "立即恢复"),
                     QCoreApplication::translate("PendingRunGuard", "取消")});
    // An empty optional is not equal to 0, so no answer counts the same as the second button:
    // nothing is restored.
    if (choice == 0) restore_pending(parent, dialogs, *pending);
    return false;
}

void restore_pending(QWidget* parent, Dialogs& dialogs, const engine::PendingRun& pending) {
    // An interrupted undo is carried on as an undo, an interrupted rename is restored; the same
    // flag picks the progress title and, below, the summary.
    const engine::TakeBack back = run_in_background<engine::TakeBack>(
        parent, pending.undo ? WorkKind::undoing : WorkKind::restoring, [&](WorkProgress& progress) {
            const engine::RunOptions options = progress.run_options({});
            return pending.undo ? engine::undo_run(pending.run.file, options)
                                : engine::restore_unfinished(pending.run.file, options);
        });
    // Checked before the summary is built, since a cancelled run has a text of its own instead of
    // counts.
    if (back.result.cancelled) {
        dialogs.information(QCoreApplication::translate("PendingRunGuard", "提示"),
                            qstring_from_utf8(cancelled_text(back.pairs, back.result)));
        return;
    }
    const std::string summary = pending.undo ? undo_summary(back) : restore_summary(back);
    // On a refusal the summary holds the reason and no counts, so it goes under a warning and not
    // under the title for finished work.
    if (back.refusal != engine::TakeBack::Refusal::none) {
        dialogs.warning(QCoreApplication::translate("PendingRunGuard", "警告"), qstring_from_utf8(summary));
        return;
    }
    dialogs.information(QCoreApplication::translate("PendingRunGuard", "完成"), qstring_from_utf8(summary));
}
