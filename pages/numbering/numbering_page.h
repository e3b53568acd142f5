#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QVariantHash>
#include <QWidget>

#include "engine/listing/item_order.h"
#include "gui/page_runs.h"
#include "gui/remembered_controls.h"
#include "pages/numbering/numbering_words.h"
#include "pages/numbering/page_listing.h"
#include "pages/numbering/page_preview.h"
#include "pages/numbering/photo_date_reader.h"

class Dialogs;
class LineTextView;
class PreviewWorker;
class QCheckBox;
class QComboBox;
class QEvent;
class QFileSystemWatcher;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QMimeData;
class QRadioButton;
class QTimer;

// The page "按前缀+数字重命名": gives the files or subfolders of a folder a prefix and a running number in
// the order chosen ("排序方式", `t1_order`, turned round by "倒序", `t1_reverse`) from "起始编号"
// (`t1_start`) on, or removes pieces of text from their names, or numbers them in random order.
//
// It owns its controls: the folder field (object name `t1_entry`, which takes dropped folders), the
// settings, each held by the control that shows it, and the preview `t1_preview`. The preview is made off
// the GUI thread (PreviewWorker) from one listing per folder and listing settings, which the page keeps
// with what the orders learnt of it (details, dates taken) until the folder changes; a newer setting
// supersedes a preview being made, and a preview that takes long marks the preview's frame as updating.
// The rename and random renaming read the settings at the click and list the folder again: when the
// listing is the one the preview showed, they number it in the preview's order. Dates taken are read
// through the helper program with a progress dialog, once per file for the session. Every in-place run
// goes off the GUI thread with a progress dialog and a journal; the last run can be undone
// ("撤销上次重命名", or Ctrl+Z).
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
    // Asks for the preview of the settings as they stand; it is shown once made (preview_shown).
    void refresh();
    // Whether a preview asked for has not been shown yet.
    bool preview_pending() const;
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
    engine::ItemOrder order() const;
    bool reversed() const;
    QString start_number() const;
    // All of them at once, as the preview and the runs take them.
    numbering::PageSettings chosen_settings() const;

signals:
    // The preview of the settings last asked for is on the view.
    void preview_shown();

protected:
    bool event(QEvent* event) override;

private:
    QGroupBox* make_settings_group();
    QHBoxLayout* make_order_row(QWidget* group);
    // Offers the orders of the target chosen; an order it lacks falls back to the default, visibly.
    void offer_orders();
    void on_order_chosen();
    QGroupBox* make_preview_group();
    QHBoxLayout* make_button_row();
    // Refreshes the preview when a setting changes or the folder does; typing refreshes once it pauses.
    void follow_settings();
    // The tooltips of the controls whose labels do not say everything.
    void add_hints();
    // Makes the preview as a key is pressed, off the GUI thread, so that the key is drawn first.
    void follow_typing();
    void on_folder_drop(const QMimeData& data);
    void rename_numbering(numbering::ListingFacts facts);
    void rename_removing_text(const std::filesystem::path& folder, const std::vector<std::string>& items);
    // Shows the outcome of a run after refreshing the preview, and offers its undo.
    void report_run(const std::vector<engine::RenamePair>& pairs, const engine::RenameResult& result,
                    const std::string& summary);
    // Asks the worker for the preview; the same settings over the same listing are not asked for twice.
    void request_preview();
    void on_preview_made(numbering::PreviewMade made);
    void show_preview(const numbering::PagePreview& preview);
    // Marks the preview's frame while the preview on it is not the one of the settings.
    void mark_updating(bool updating);
    // Watches the folder the field names, before it is listed, so that no change after the listing is missed.
    void watch_folder(const std::string& folder_text);
    // The listing and what was learnt of it are no longer the folder's.
    void forget_listing();
    // The facts with the dates taken of their items, read with a progress dialog; nothing when the reading
    // was cancelled or could not be done, the order then back to the one before and the user told so.
    std::optional<numbering::ListingFacts> read_dates_taken(numbering::ListingFacts facts);
    void fall_back_from_dates(const std::string& message, bool failed);
    // Runs `work` (a run of this page) with the folder's watcher silent: the run's own renames are not news.
    template <typename Work>
    auto quietly(Work&& work);

    // A Chinese label's full-width colon holds its own space before the control; an English one needs this.
    static constexpr int label_gap = 4;

    // Shared with the thread that makes previews, which words them.
    const std::shared_ptr<const numbering::NumberingWords> words_;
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
    QComboBox* order_box_ = nullptr;
    QCheckBox* reverse_box_ = nullptr;
    QLineEdit* start_field_ = nullptr;
    QGroupBox* preview_group_ = nullptr;
    LineTextView* preview_ = nullptr;
    QTimer* refresh_timer_ = nullptr;
    // Started when the preview on the view stops being the settings'; the frame says so when it fires.
    QTimer* updating_timer_ = nullptr;
    QFileSystemWatcher* folder_watcher_ = nullptr;
    std::optional<RememberedControls> remembered_;
    std::filesystem::path watched_folder_;
    PreviewWorker* preview_worker_ = nullptr;
    // The listing the previews are made from, with what the orders learnt of it.
    numbering::ListingFacts facts_;
    // Counts forgotten listings: a listing read before the folder last changed is not kept.
    std::uint64_t listing_epoch_ = 0;
    // The settings last asked for, and the listing epoch then.
    std::optional<std::pair<numbering::PageSettings, std::uint64_t>> requested_;
    // The last order chosen that needs no dates taken: where a failed reading of dates goes back to.
    engine::ItemOrder order_without_dates_ = engine::ItemOrder::natural_name;
    bool reading_dates_ = false;
    // Whether the page has been drawn once, and whether a preview waits for that.
    bool painted_ = false;
    bool preview_deferred_ = false;
    // Made when dates are first read; its answers are kept for the session.
    std::optional<PhotoDateReader> date_reader_;
    std::string collation_locale_;
};
