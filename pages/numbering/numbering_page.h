#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QVariantHash>
#include <QWidget>

#include "gui/page_runs.h"
#include "gui/remembered_controls.h"
#include "pages/numbering/page_listing.h"

class Dialogs;
class LineTextView;
class QCheckBox;
class QFileSystemWatcher;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QMimeData;
class QRadioButton;
class QTimer;

// The page "按前缀+数字重命名": gives the files or subfolders of a folder a prefix and a running number in
// natural order, or removes pieces of text from their names, or numbers them in random order.
//
// It owns its controls: the folder field (object name `t1_entry`, which takes dropped folders), the
// settings, each held by the control that shows it, and the preview `t1_preview`. It keeps no listing:
// the preview, the rename and random renaming each read the settings afresh and list the folder again.
// Every in-place run goes off the GUI thread with a progress dialog and a journal; the last run can be
// undone ("撤销上次重命名", or Ctrl+Z).
// Typing in the folder or removal text field refreshes the preview once the typing pauses (the
// single-shot timer `t1_refresh_timer`), so a long path typed by hand does not list every folder on the way.
class NumberingPage final : public QWidget {
    Q_OBJECT

public:
    NumberingPage(Dialogs& dialogs, std::filesystem::path journal_folder, QWidget* parent = nullptr);

    void set_dialogs(Dialogs& dialogs);

    // The fields and choices remembered between starts, and setting them (to the defaults for what
    // `values` lacks), after which the preview shows the folder they name.
    QVariantHash settings() const { return remembered_->values(); }
    void apply_settings(const QVariantHash& values);
    void set_journal_folder(std::filesystem::path folder) { runs_.set_journal_folder(std::move(folder)); }

    // Puts `folder` in the folder field and shows its preview.
    void open_folder(const QString& folder);
    // Picks the folder and refreshes the preview.
    void browse();
    // Rebuilds the preview from the disk.
    void refresh();
    // Renames the listed items in place: numbers them, or removes the text when that is switched on.
    void rename();
    // Shuffles the listed items and numbers them 0001, 0002, ...
    void random_start();
    // Renames the items of the page's last run back, when that run can be undone.
    void undo_last_run();

    // The settings, each read from the control that holds it.
    QString folder() const;
    QString prefix() const;
    QString digits() const;
    QString target() const;  // "file" or "dir"
    bool pad_zero() const;
    bool use_ext_filter() const;
    QString ext() const;
    bool remove_enable() const;
    QString remove_text() const;
    bool skip_hidden() const;

private:
    QGroupBox* make_settings_group();
    QGroupBox* make_preview_group();
    QHBoxLayout* make_button_row();
    // Refreshes the preview when a setting changes or the folder does; typing refreshes once it pauses.
    void follow_settings();
    // The tooltips of the controls whose labels do not say everything.
    void add_hints();
    void on_folder_drop(const QMimeData& data);
    void rename_numbering(const std::filesystem::path& folder, const std::vector<std::string>& items);
    void rename_removing_text(const std::filesystem::path& folder, const std::vector<std::string>& items);
    // Shows the outcome of a run after refreshing the preview, and offers its undo.
    void report_run(const std::vector<engine::RenamePair>& pairs, const engine::RenameResult& result,
                    const std::string& summary);
    // The listing the preview shows: read once per folder and settings, read again when the folder changes.
    const numbering::PageListing& preview_listing();
    void forget_listing();
    // Runs `work` (a run of this page) with the folder's watcher silent: the run's own renames are not news.
    template <typename Work>
    auto quietly(Work&& work);

    Dialogs* dialogs_;
    PageRuns runs_;
    QLineEdit* entry_ = nullptr;
    QRadioButton* file_button_ = nullptr;
    QRadioButton* dir_button_ = nullptr;
    QCheckBox* pad_zero_box_ = nullptr;
    QLineEdit* digits_field_ = nullptr;
    QLineEdit* prefix_field_ = nullptr;
    QCheckBox* use_ext_filter_box_ = nullptr;
    QLineEdit* ext_field_ = nullptr;
    QCheckBox* remove_enable_box_ = nullptr;
    QLineEdit* remove_text_field_ = nullptr;
    QCheckBox* skip_hidden_box_ = nullptr;
    LineTextView* preview_ = nullptr;
    QTimer* refresh_timer_ = nullptr;
    QFileSystemWatcher* folder_watcher_ = nullptr;
    std::optional<RememberedControls> remembered_;
    std::optional<numbering::PageListing> preview_listing_;
    numbering::ListingRequest preview_request_;
};
