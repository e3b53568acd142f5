/*
 * Builds the texts about past runs by filling the phrases of HistoryWords with counts, names and
 * times. The questions and the summary are joined from whole sentences, one for each count, so the
 * order of the pieces here is the order the user reads. Nothing here looks at the disk: the
 * numbers come ready in the survey or the outcome.
 */
#include "gui/history/run_wording.h"

#include <vector>

#include "engine/rename/outcome_text.h"
#include "engine/text/phrase.h"

namespace history {
namespace {

using engine::text::fill_in;

std::string count_of(std::size_t n, const std::string& phrase) { return fill_in(phrase, {std::to_string(n)}); }

}  // namespace

std::string page_text(RunPage page, const HistoryWords& words) {
    // Without a default case, a compiler that checks switches over enums can point out a new page
    // that has no word here. The empty text at the end is left for values outside the enum.
    switch (page) {
        case RunPage::numbering: return words.numbering;
        case RunPage::text_removal: return words.text_removal;
        case RunPage::random: return words.random;
        case RunPage::workbook: return words.workbook;
        case RunPage::restore: return words.restore;
        case RunPage::undo: return words.undo;
        case RunPage::rename: return words.rename;
        case RunPage::copy: return words.copy;
    }
    return {};
}

std::string state_text(RunState state, const HistoryWords& words) {
    switch (state) {
        case RunState::finished: return words.finished;
        case RunState::undone: return words.undone;
        case RunState::unfinished: return words.unfinished;
        case RunState::damaged: return words.damaged;
        case RunState::in_use: return words.in_use;
    }
    return {};
}

std::string undo_question(const RunEntry& entry, const engine::UndoSurvey& survey, std::string_view when,
                          const HistoryWords& words) {
    // The first two counts are stated even when they are 0, because the phrase for standing ends
    // in a semicolon and the one for changed_since closes the sentence. With 3 standing, 0 changed
    // and 2 not found, the question names 3, 0 and 2 and leaves out the items already back.
    std::string text =
        fill_in(words.undo_question, {when, page_text(entry.page, words), engine::shown_name(entry.folder)}) +
        count_of(survey.standing, words.standing) + count_of(survey.changed_since, words.changed_since);
    if (survey.not_found > 0) text += count_of(survey.not_found, words.also_not_found);
    if (survey.already_back > 0) text += count_of(survey.already_back, words.also_already_back);
    return text;
}

std::string nothing_to_undo_text(const engine::UndoSurvey& survey, const HistoryWords& words) {
    // The order of the numbers is fixed by the phrase: %1 changed since, %2 not found, %3 already
    // back.
    return fill_in(words.nothing_to_undo, {std::to_string(survey.changed_since), std::to_string(survey.not_found),
                                           std::to_string(survey.already_back)});
}

// Puts the survey's refusal and the run's folder into an otherwise default TakeBack, so that
// engine::refusal_text can word it.
std::string survey_refusal_text(const RunEntry& entry, const engine::UndoSurvey& survey, const HistoryWords& words) {
    engine::TakeBack back;
    back.refusal = survey.refusal;
    back.folder = entry.folder;
    return engine::refusal_text(back, words.outcome);
}

std::string trash_question(const RunEntry& entry, const engine::CopySurvey& survey, std::string_view when,
                           const HistoryWords& words) {
    // As in undo_question, the first two counts belong to one sentence and are both given, even at
    // 0.
    std::string text = fill_in(words.trash_question, {when, engine::shown_name(entry.folder)}) +
                       count_of(survey.unchanged, words.unchanged_copies) +
                       count_of(survey.changed, words.changed_copies);
    if (survey.missing > 0) text += count_of(survey.missing, words.also_missing_copies);
    return text;
}

std::string nothing_to_trash_text(const engine::CopySurvey& survey, const HistoryWords& words) {
    return fill_in(words.nothing_to_trash, {std::to_string(survey.changed), std::to_string(survey.missing)});
}

std::string trash_summary(const TrashOutcome& outcome, const HistoryWords& words) {
    // Given even when it is 0, so the summary has a first sentence whatever else happened.
    std::string text = count_of(outcome.trashed, words.trashed);
    if (outcome.cancelled) text += words.trash_cancelled;
    if (!outcome.changed.empty()) text += count_of(outcome.changed.size(), words.changed_left);
    if (!outcome.missing.empty()) text += count_of(outcome.missing.size(), words.missing_copies);
    if (!outcome.refused.empty()) text += count_of(outcome.refused.size(), words.refused_copies);
    // Independent of the counts: copies may have reached the trash although the record could not
    // be updated.
    if (outcome.mark_error) {
        text += "\n" + fill_in(words.unmarked, {engine::system_error_text(outcome.mark_error, words.outcome)});
    }
    // One line for each copy left out, the refused ones first with their reasons. With 5 trashed,
    // 1 changed and 2 refused, the counts read 5, 1, 2 and the three lines are the two refused
    // copies, then the changed one.
    std::vector<std::string> lines;
    for (const TrashOutcome::Refused& r : outcome.refused)
        lines.push_back(fill_in(words.refused_line, {engine::shown_name(r.name), r.reason}));
    for (const std::string& name : outcome.changed)
        lines.push_back(fill_in(words.changed_line, {engine::shown_name(name)}));
    for (const std::string& name : outcome.missing)
        lines.push_back(fill_in(words.missing_line, {engine::shown_name(name)}));
    return text + engine::failure_details_block(lines, words.outcome);
}

}  // namespace history
