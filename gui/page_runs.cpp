#include "gui/page_runs.h"

PageRuns::PageRuns(QWidget* page, std::filesystem::path journal_folder)
    : page_(page), journal_folder_(std::move(journal_folder)) {}

bool PageRuns::can_undo() const {
    if (last_journal_.empty()) return false;
    const engine::JournalRecord record = engine::describe_journal(last_journal_);
    return !record.damaged && record.finished && !record.undone && record.renamed > 0;
}

engine::TakeBack PageRuns::undo() {
    const std::filesystem::path journal = last_journal_;
    return run_in_background<engine::TakeBack>(page_, WorkKind::undoing, [&](WorkProgress& progress) {
        return engine::undo_run(journal, progress.run_options({}));
    });
}
