#include "gui/history/copy_trash.h"

#include <QFile>

#include "engine/copies/copy_check.h"
#include "engine/text/path_text.h"
#include "gui/qt_text.h"
#include "gui/work_progress.h"

history::TrashOutcome trash_unchanged_copies(const engine::CopyRecord& record, WorkProgress& progress) {
    history::TrashOutcome outcome;
    const std::filesystem::path output = engine::path_from_utf8(record.pass.output_folder);
    const std::size_t total = record.entries.size();
    for (std::size_t i = 0; i < total; ++i) {
        progress.report(i, total);
        if (progress.cancel_requested()) {
            outcome.cancelled = true;
            break;
        }
        const engine::CopyEntry& copy = record.entries[i];
        if (!copy.made) continue;
        // Looked at again right before it moves: the survey the user answered may be minutes old. What
        // changes between this look and the move itself is a race the trash makes harmless, since nothing
        // there is lost.
        switch (engine::state_of(output, copy)) {
            case engine::CopyState::changed: outcome.changed.push_back(copy.copy_name); continue;
            case engine::CopyState::missing: outcome.missing.push_back(copy.copy_name); continue;
            case engine::CopyState::unchanged: break;
        }
        QFile file(qstring_from_path(output / engine::path_from_utf8(copy.copy_name)));
        if (file.moveToTrash()) {
            ++outcome.trashed;
        } else {
            outcome.refused.push_back({copy.copy_name, utf8_from_qstring(file.errorString())});
        }
    }
    progress.report(total, total);
    if (!outcome.cancelled && outcome.refused.empty()) outcome.mark_error = engine::mark_copies_undone(record.file);
    return outcome;
}
