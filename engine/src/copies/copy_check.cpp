/*
 * Takes a fresh stamp of each copy a pass made and compares it with the recorded one, so that a
 * copy altered or removed since then is noticed; pairs whose copy was not made are left out of the
 * tally.
 */
#include "engine/copies/copy_check.h"

#include <optional>

#include "engine/text/path_text.h"

namespace engine {

CopyState state_of(const std::filesystem::path& output_folder, const CopyEntry& copy) {
    // No stamp comes back for an entry of kind `other` either, so a copy replaced by one counts as
    // missing, not changed.
    const std::optional<CopyStamp> now = stamp_of(output_folder, copy.copy_name);
    if (!now) return CopyState::missing;
    return *now == copy.stamp ? CopyState::unchanged : CopyState::changed;
}

CopySurvey survey_copies(const CopyRecord& record) {
    CopySurvey survey;
    const std::filesystem::path output = path_from_utf8(record.pass.output_folder);
    for (const CopyEntry& copy : record.entries) {
        if (!copy.made) continue;
        switch (state_of(output, copy)) {
            case CopyState::unchanged: ++survey.unchanged; break;
            case CopyState::changed: ++survey.changed; break;
            case CopyState::missing: ++survey.missing; break;
        }
    }
    return survey;
}

}  // namespace engine
