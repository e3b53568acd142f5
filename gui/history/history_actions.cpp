/*
 * Carries out what the history window's buttons ask for the selected run. Undoing a rename and
 * trashing copies follow one path: survey the run's present state in the background, stop with a
 * message if nothing can go back, ask the user, then do the work and report it. The actions work
 * on their own copy of the selected entry, and taking back or restoring ends in a refresh, so the
 * list shows the state the run is left in.
 */
#include "gui/history/history_window.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "engine/copies/copy_check.h"
#include "engine/fs/file_system.h"
#include "engine/journal/journal.h"
#include "engine/journal/undo_survey.h"
#include "engine/rename/outcome_text.h"
#include "engine/text/path_text.h"
#include "gui/background_work.h"
#include "gui/dialogs.h"
#include "gui/history/copy_trash.h"
#include "gui/history/run_list_model.h"
#include "gui/history/run_verdict.h"
#include "gui/history/run_wording.h"
#include "gui/history/run_export.h"
#include "gui/pending_run_guard.h"
#include "gui/qt_text.h"
#include "gui/run_texts.h"

namespace {

// The interrupted run the start of the program would offer for this entry: itself, or for an interrupted
// restore or undo the run it was taking back.
std::optional<engine::PendingRun> pending_of(const std::filesystem::path& journal_folder,
                                             const history::RunEntry& entry) {
    // An interrupted undo or restore may be pending under the run it was taking back, hence the
    // second comparison. Its test for emptiness keeps an entry that takes nothing back from
    // matching on an empty path.
    for (engine::PendingRun& pending : engine::pending_runs(journal_folder)) {
        if (pending.run.file == entry.file || (!entry.takes_back.empty() && pending.run.file == entry.takes_back))
            return std::move(pending);
    }
    return std::nullopt;
}

}  // namespace

void HistoryWindow::take_back() {
    const std::optional<history::RunEntry> entry = selected_run();
    if (!entry) return;
    switch (history::verdict_of(*entry, words_).way) {
        case history::TakeBackWay::undo: undo_rename(*entry); break;
        case history::TakeBackWay::trash_copies: trash_copies(*entry); break;
        // A run that needs restoring has its own button and `restore`, so nothing happens here,
        // not even a refresh.
        case history::TakeBackWay::restore:
        case history::TakeBackWay::none: return;
    }
    // The helpers also come back here after a refusal or a declined question, so the list is read
    // anew in those cases too.
    refresh();
}

void HistoryWindow::undo_rename(const history::RunEntry& entry) {
    const QString title = tr("撤销此次重命名");
    // Capturing locals by reference relies on the call returning only once the work has delivered
    // its result.
    const engine::UndoSurvey survey = run_in_background<engine::UndoSurvey>(
        this, WorkKind::checking_run, [&](WorkProgress&) { return engine::survey_undo(entry.file); });
    if (survey.refusal != engine::TakeBack::Refusal::none) {
        dialogs_->warning(tr("警告"), qstring_from_utf8(history::survey_refusal_text(entry, survey, words_)));
        return;
    }
    if (survey.standing == 0) {
        dialogs_->information(tr("提示"), qstring_from_utf8(history::nothing_to_undo_text(survey, words_)));
        return;
    }
    const std::string question = history::undo_question(entry, survey, utf8_from_qstring(shown_time(entry)), words_);
    // Index 0 is the undo button. Cancel gives 1 and a closed box gives an empty optional, which
    // compares unequal to 0, so both stop here.
    if (dialogs_->ask(title, qstring_from_utf8(question), {tr("撤销"), tr("取消")}) != 0) return;
    // The undo gets only the file, not the survey, and can refuse by itself, which is why the
    // refusal is tested again below.
    const engine::TakeBack back = run_in_background<engine::TakeBack>(
        this, WorkKind::undoing,
        [&](WorkProgress& progress) { return engine::undo_run(entry.file, progress.run_options({})); });
    // Tested first, so a cancelled undo gets the cancelled text even when some items failed.
    // Otherwise a single failure is enough to turn the summary into a warning.
    if (back.result.cancelled) {
        dialogs_->information(tr("提示"), qstring_from_utf8(cancelled_text(back.pairs, back.result)));
    } else if (back.refusal != engine::TakeBack::Refusal::none || back.result.fail > 0) {
        dialogs_->warning(tr("结果"), qstring_from_utf8(undo_summary(back)));
    } else {
        dialogs_->information(tr("完成"), qstring_from_utf8(undo_summary(back)));
    }
}

void HistoryWindow::trash_copies(const history::RunEntry& entry) {
    const QString title = tr("撤销此次复制");
    // Record and survey travel together, so the trashing below works from the very record the user
    // was asked about, without a second read.
    struct Looked {
        std::optional<engine::CopyRecord> record;
        engine::CopySurvey survey;
    };
    const Looked looked = run_in_background<Looked>(this, WorkKind::checking_run, [&](WorkProgress&) {
        Looked l{engine::read_copy_record(entry.file), {}};
        if (l.record) l.survey = engine::survey_copies(*l.record);
        return l;
    });
    // This has to come first: the survey is filled in only when the record could be read, and the
    // dereference further down relies on it.
    if (!looked.record) {
        dialogs_->error(tr("错误"), tr("复制记录已损坏，无法读取。"));
        return;
    }
    // Only unchanged copies can go to the trash, so with 3 changed and 2 missing there is nothing
    // to ask about.
    if (looked.survey.unchanged == 0) {
        dialogs_->information(tr("提示"), qstring_from_utf8(history::nothing_to_trash_text(looked.survey, words_)));
        return;
    }
    const std::string question =
        history::trash_question(entry, looked.survey, utf8_from_qstring(shown_time(entry)), words_);
    if (dialogs_->ask(title, qstring_from_utf8(question), {tr("移到回收站"), tr("取消")}) != 0) return;
    const history::TrashOutcome outcome = run_in_background<history::TrashOutcome>(
        this, WorkKind::trashing,
        [&](WorkProgress& progress) { return trash_unchanged_copies(*looked.record, progress); });
    const QString summary = qstring_from_utf8(history::trash_summary(outcome, words_));
    // Anything left behind makes the report a warning: 10 copies trashed and 1 changed is not a
    // finished take-back.
    const bool clean = outcome.refused.empty() && !outcome.mark_error && !outcome.cancelled &&
                       outcome.changed.empty() && outcome.missing.empty();
    if (clean) {
        dialogs_->information(tr("完成"), summary);
    } else {
        dialogs_->warning(tr("结果"), summary);
    }
}

void HistoryWindow::restore() {
    const std::optional<history::RunEntry> entry = selected_run();
    if (!entry || history::verdict_of(*entry, words_).way != history::TakeBackWay::restore) return;
    // Looked up again at the click, since the run may have been settled after the list was read;
    // then only the message below appears.
    const std::optional<engine::PendingRun> pending = pending_of(journal_folder_, *entry);
    if (pending) {
        restore_pending(this, *dialogs_, *pending);
    } else {
        dialogs_->information(tr("提示"), tr("这次重命名已不需要恢复。"));
    }
    refresh();
}

void HistoryWindow::export_items() {
    const std::optional<history::RunEntry> entry = selected_run();
    if (!entry || !table_ || table_->empty()) return;
    // This format has no colons, which a Windows file name cannot hold: 09:05:00 on 31 January
    // 2024 gives "20240131-090500".
    const QString stamp = shown_time(*entry, QStringLiteral("yyyyMMdd-HHmmss"));
    //: The file name an export is offered under; %1: when the run began.
    const QString start = QDir::home().filePath(tr("重命名记录-%1.xlsx").arg(stamp));
    // The whole table is exported, whatever the filter box leaves visible.
    export_run_items(this, *dialogs_, tr("导出重命名记录"), *table_, start, words_);
}

void HistoryWindow::open_folder() {
    const std::optional<history::RunEntry> entry = selected_run();
    if (!entry || entry->folder.empty()) return;
    const std::filesystem::path folder = engine::path_from_utf8(entry->folder);
    const QString shown = qstring_from_utf8(engine::shown_name(entry->folder));
    if (!engine::fs::is_existing_folder(folder)) {
        dialogs_->error(tr("错误"), tr("文件夹不存在或无法访问：\n%1").arg(shown));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(qstring_from_path(folder))))
        dialogs_->error(tr("错误"), tr("无法在文件管理器中打开文件夹：\n%1").arg(shown));
}
