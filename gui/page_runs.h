#pragma once

#include <filesystem>
#include <functional>

#include "engine/journal/journal.h"
#include "engine/rename/rename_engine.h"
#include "gui/background_work.h"

class QWidget;

// The in-place runs of one page: each runs off the GUI thread with its progress dialog and keeps its
// journal in the journal folder, and the page's last run can be undone.
class PageRuns {
public:
    PageRuns(QWidget* page, std::filesystem::path journal_folder);

    void set_journal_folder(std::filesystem::path folder) { journal_folder_ = std::move(folder); }
    const std::filesystem::path& journal_folder() const { return journal_folder_; }

    // Runs `rename`, handing it options that report to the progress dialog, honour its cancel button and
    // journal the run as a run of `kind`.
    engine::RenameResult run(engine::RunKind kind,
                             const std::function<engine::RenameResult(const engine::RunOptions&)>& rename) {
        engine::RenameResult result =
            run_in_background<engine::RenameResult>(page_, WorkKind::renaming, [&](WorkProgress& progress) {
                engine::RunOptions options = progress.run_options(journal_folder_);
                options.kind = kind;
                return rename(options);
            });
        last_journal_ = result.journal_file;
        return result;
    }

    // Whether the last run renamed something and has not been taken back.
    bool can_undo() const;
    // Renames the last run's items back, off the GUI thread, as a journaled run of its own.
    engine::TakeBack undo();

private:
    QWidget* page_;
    std::filesystem::path journal_folder_;
    std::filesystem::path last_journal_;
};
