/*
 * Turns the records of a finished run or undo into one box description, then shows it. The order
 * of the checks matters: a refused journal comes before cancellation, and cancellation before the
 * normal summary. Texts stay UTF-8 until show_outcome() converts them for the dialogs.
 */
#include "gui/run_outcome.h"

#include <QCoreApplication>

#include "engine/rename/outcome_text.h"
#include "gui/dialogs.h"
#include "gui/qt_text.h"
#include "gui/run_texts.h"
#include "gui/translated_outcome_words.h"

RunOutcome run_outcome(const std::vector<engine::RenamePair>& pairs, const engine::RenameResult& result,
                       std::string_view done_title, const std::string& summary) {
    // An error without a journal file means the run was refused. An error with a file means the
    // journal broke later, and that case falls through to the checks below.
    if (result.journal_error && result.journal_file.empty()) {
        return {RunOutcome::Box::error, utf8_from_qstring(QCoreApplication::translate("RunOutcome", "错误")),
                journal_refused_message(engine::system_error_text(result.journal_error, translated_outcome_words()))};
    }
    // A cancelled run drops `done_title` and `summary`, as its text says that nothing was renamed.
    if (result.cancelled) {
        return {RunOutcome::Box::information, utf8_from_qstring(QCoreApplication::translate("RunOutcome", "提示")),
                cancelled_text(pairs, result)};
    }
    // The note is empty unless the journal broke during the run, so `summary` normally stands
    // unchanged.
    return {RunOutcome::Box::information, std::string(done_title), summary + journal_broke_note(result)};
}

// Takes no title or summary from the caller: both are fixed here, with the counts coming from the
// records in `back`.
RunOutcome undo_outcome(const engine::TakeBack& back) {
    if (back.result.cancelled) {
        return {RunOutcome::Box::information, utf8_from_qstring(QCoreApplication::translate("RunOutcome", "提示")),
                cancelled_text(back.pairs, back.result)};
    }
    return {RunOutcome::Box::information, utf8_from_qstring(QCoreApplication::translate("RunOutcome", "完成")),
            undo_summary(back)};
}

void show_outcome(Dialogs& dialogs, const RunOutcome& outcome) {
    const QString title = qstring_from_utf8(outcome.title);
    const QString text = qstring_from_utf8(outcome.text);
    // Each kind of box returns from its own case, so a new kind needs a case here or nothing is
    // shown.
    switch (outcome.box) {
        case RunOutcome::Box::information: dialogs.information(title, text); return;
        case RunOutcome::Box::warning: dialogs.warning(title, text); return;
        case RunOutcome::Box::error: dialogs.error(title, text); return;
    }
}
