/*
 * Decides from a run's state, page and count of successes which way back it has, and pairs that
 * way with its explanation. Each state but finished is settled inside the switch; only finished
 * runs reach the checks on the page below it.
 */
#include "gui/history/run_verdict.h"

#include "engine/text/phrase.h"

namespace history {
namespace {

TakeBackVerdict none(std::string note) { return {TakeBackWay::none, std::move(note)}; }

// The default stands for the pages that rename: numbering, text removal, random, workbook and
// rename itself.
const std::string& this_run(const RunEntry& entry, const HistoryWords& words) {
    switch (entry.page) {
        case RunPage::copy: return words.this_copy;
        case RunPage::restore: return words.this_restore;
        case RunPage::undo: return words.this_undo;
        default: return words.this_rename;
    }
}

}  // namespace

TakeBackVerdict verdict_of(const RunEntry& entry, const HistoryWords& words) {
    const auto said = [&](const std::string& phrase) {
        return engine::text::fill_in(phrase, {this_run(entry, words)});
    };
    switch (entry.state) {
        case RunState::damaged: return none(entry.is_copy() ? words.damaged_copy_record : words.damaged_journal);
        case RunState::in_use: return none(said(words.still_going_on));
        case RunState::undone: return none(entry.is_copy() ? words.copies_trashed : said(words.already_undone));
        case RunState::unfinished:
            // Asked before the restore is offered, since a superseded run is still recorded as
            // unfinished.
            if (entry.superseded) return none(said(words.superseded));
            return {TakeBackWay::restore, said(words.to_restore)};
        case RunState::finished: break;
    }
    if (entry.page == RunPage::restore) return none(words.restore_itself);
    if (entry.page == RunPage::undo) return none(words.undo_itself);
    if (entry.is_copy()) {
        // A finished pass with 0 succeeded and 3 failed ends here: there is no copy to move to the
        // trash.
        if (entry.succeeded == 0) return none(words.nothing_copied);
        return {TakeBackWay::trash_copies, words.to_trash};
    }
    return {TakeBackWay::undo, words.to_undo};
}

}  // namespace history
