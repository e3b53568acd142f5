#pragma once

#include <filesystem>
#include <functional>

#include "engine/journal/journal.h"
#include "engine/rename/rename_engine.h"
#include "gui/background_work.h"

class QPushButton;
class QWidget;

// The in-place runs of one page: each runs off the GUI thread with its progress dialog and keeps its
// journal in the journal folder, and the page's last run can be undone through its undo button or Ctrl+Z.
class PageRuns {
public:
    PageRuns(QWidget* page, std::filesystem::path journal_folder);

    void set_journal_folder(std::filesystem::path folder) { journal_folder_ = std::move(folder); }
    const std::filesystem::path& journal_folder() const { return journal_folder_; }

    // The page's "撤销上次重命名" button, named `object_name`, and Ctrl+Z within the page: both call
    // `on_undo`. The button is enabled exactly while the page's last run can be undone.
    QPushButton* make_undo_button(const char* object_name, const std::function<void()>& on_undo);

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
        show_whether_undoable();
        return result;
    }

    // The journal of the page's last run; empty before the first.
    const std::filesystem::path& last_journal() const { return last_journal_; }
    // Whether the last run renamed something and has not been taken back.
    bool can_undo() const;
    // Renames the last run's items back, off the GUI thread, as a journaled run of its own.
    engine::TakeBack undo();

private:
    void show_whether_undoable();

    QWidget* page_;
    QPushButton* undo_button_ = nullptr;
    std::filesystem::path journal_folder_;
    std::filesystem::path last_journal_;
};
