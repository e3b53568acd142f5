/*
 * Counts what an undo of one journaled run would find, without moving anything. The journal is
 * read and parsed, then its state is checked, and only then is the folder opened and each item
 * located. The first obstacle ends the survey with a refusal and no counting; otherwise each item
 * lands in exactly one of four counters.
 */
#include "engine/journal/undo_survey.h"

#include <optional>
#include <string>

#include "engine/fs/file_system.h"
#include "engine/text/path_text.h"
#include "fs/durable_file.h"
#include "journal/item_location.h"
#include "journal/journal_format.h"
#include "journal/run_standing.h"

namespace engine {

UndoSurvey survey_undo(const std::filesystem::path& journal_file) {
    UndoSurvey survey;
    const std::optional<std::string> bytes = fs::read_whole_file(journal_file);
    const std::optional<journal::Content> content = bytes ? journal::parse(*bytes) : std::nullopt;
    if (!content) {
        survey.refusal = TakeBack::Refusal::damaged;
        return survey;
    }
    // In the order undo_run refuses, so that the survey names the refusal the undo would meet.
    if (fs::is_locked(journal_file)) {
        survey.refusal = TakeBack::Refusal::in_use;
    } else if (!content->done) {
        survey.refusal = TakeBack::Refusal::not_finished;
    } else if (content->undone) {
        survey.refusal = TakeBack::Refusal::already_undone;
    }
    if (survey.refusal != TakeBack::Refusal::none) return survey;

    const fs::FolderAccess access(path_from_utf8(content->header.folder));
    const Located located = locate_items(access, *content);
    if (located.match == FolderMatch::missing) {
        survey.refusal = TakeBack::Refusal::folder_missing;
        return survey;
    }
    if (located.match == FolderMatch::other) {
        survey.refusal = TakeBack::Refusal::other_folder;
        return survey;
    }
    for (std::uint32_t i = 0; i < content->items.size(); ++i) {
        const std::optional<std::string>& now = located.names[i];
        // The target is compared before stands_where_left because both can hold: an item the run
        // returned to its old name "a.txt", and still found there, needs no move and counts as
        // already back, not as standing.
        if (!now) {
            ++survey.not_found;
        } else if (*now == target_of(*content, i)) {
            ++survey.already_back;
        } else if (stands_where_left(*content, i, *now)) {
            ++survey.standing;
        } else {
            ++survey.changed_since;
        }
    }
    return survey;
}

}  // namespace engine
