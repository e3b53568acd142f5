#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include <QWidget>

#include "gui/history/history_words.h"
#include "gui/history/item_filter.h"
#include "gui/history/item_table.h"
#include "gui/history/run_entry.h"

class Dialogs;
class ItemTableModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class RunListModel;

// The window "重命名记录": every run the journal folder remembers, newest first, and the items of the one
// selected, with a filter over their names and reasons. A finished run can be taken back (an in-place run
// by an undo of its own, a copy pass by moving its unchanged copies to the trash), an interrupted one
// restored, and any run's items exported as a table; the run's folder opens in the file manager. It reads
// the journals and copy records themselves, never a copy of them, and reads a run's items only once it is
// selected.
//
// Its parts: the run list `history_runs`, the verdict line `history_verdict` (what taking the run back
// does, or why it can no longer be done), the buttons `history_take_back`, `history_restore`,
// `history_export`, `history_open_folder` and `history_refresh`, the filter `history_filter`, the item
// table `history_items` and its count `history_item_count`.
class HistoryWindow final : public QWidget {
    Q_OBJECT

public:
    HistoryWindow(std::filesystem::path journal_folder, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    // Every box and picker goes through `dialogs` from then on (the window's own until then).
    void set_dialogs(Dialogs& dialogs);
    void set_journal_folder(std::filesystem::path folder);

    // Reads the list of runs again; the run selected stays selected while it is listed, and none is
    // selected otherwise.
    void refresh();
    // Selects the run kept in `file` and shows its items; false when it is not listed.
    bool select_run(const std::filesystem::path& file);
    // The run selected, if any.
    std::optional<history::RunEntry> selected_run() const;

    // Takes the selected run back after asking: an undo, or its copies to the trash.
    void take_back();
    // Restores the selected interrupted run, as the start of the program offers it.
    void restore();
    // Writes the selected run's items to a table file the user picks.
    void export_items();
    // Shows the selected run's folder in the system's file manager.
    void open_folder();

private:
    void build();
    void selection_changed();
    void show_items_of(const history::RunEntry& entry);
    void apply_filter();
    void update_actions();
    void show_item_count();
    void undo_rename(const history::RunEntry& entry);
    void trash_copies(const history::RunEntry& entry);

    // The phrases of the list's records, in the language the program started in.
    const history::HistoryWords words_;
    std::unique_ptr<Dialogs> own_dialogs_;
    Dialogs* dialogs_;
    std::filesystem::path journal_folder_;
    RunListModel* runs_ = nullptr;
    QTreeView* run_view_ = nullptr;
    ItemTableModel* items_ = nullptr;
    QTreeView* item_view_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* item_count_ = nullptr;
    QPushButton* take_back_button_ = nullptr;
    QPushButton* restore_button_ = nullptr;
    QPushButton* export_button_ = nullptr;
    QPushButton* open_button_ = nullptr;
    QPushButton* refresh_button_ = nullptr;
    // The run whose items are shown, and what filters them; none while no run's items could be read.
    std::optional<history::RunEntry> shown_;
    std::shared_ptr<const history::ItemTable> table_;
    std::unique_ptr<history::ItemFilter> item_filter_;
};
