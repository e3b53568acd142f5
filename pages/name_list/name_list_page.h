#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QVariantHash>
#include <QWidget>

#include "gui/remembered_controls.h"
#include "pages/name_list/name_list_words.h"
#include "pages/name_list/output_names.h"
#include "pages/name_list/translated_name_list_words.h"

class Dialogs;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QMimeData;
class QTimer;
class NewNamesEditor;
class PairingModel;

// The page "自定义批量重命名": pairs the files or subfolders of a source folder, in list order, with new
// names typed or pasted one per line and copies each item under its new name into an output folder, or
// copies the first file once for every new name. The source folder is never changed.
//
// It owns its controls: the source field (object name `t2_entry`, which takes dropped folders), the output
// field `t2_output_entry`, the settings, the list `t2_list` and the new names `t2_new_text`. Its state is
// the names of its last listing and the folder they were listed from; a pass pairs those names with the
// new names only while the source field still names that folder.
//
// The list shows the pairing as the pass would make it: beside each line of the new names the item it
// names and the name that item's copy gets, a spacer beside a blank line the pass skips, then the items
// left without a name; the editor's gutter marks each line with its item's number or "跳过". Short lists
// follow every change at once; long ones once the typing pauses (`t2_pairing_timer`).
class NameListPage final : public QWidget {
    Q_OBJECT

public:
    NameListPage(Dialogs& dialogs, std::filesystem::path journal_folder, QWidget* parent = nullptr);

    void set_dialogs(Dialogs& dialogs);

    // The fields and choices remembered between starts (not the new names, which are the work itself),
    // and setting them (to the defaults for what `values` lacks). The source folder they name is listed
    // once the event loop runs, so that a box about a folder that cannot be read stands over the window.
    QVariantHash settings() const { return remembered_->values(); }
    void apply_settings(const QVariantHash& values);
    // Where the journals of in-place runs are, whose interrupted runs hold their folders.
    void set_journal_folder(std::filesystem::path folder) { journal_folder_ = std::move(folder); }

    // Picks the source folder and reloads the list.
    void browse();
    void browse_output();
    // The output folder, created with its parents when missing; throws std::filesystem::filesystem_error
    // when it cannot be.
    std::filesystem::path get_output_folder();
    // Lists the source folder into the list; a folder that cannot be read is reported in an error box.
    void load();
    // Copies the listed names into the new names.
    void copy_old();
    // Copies the items under their new names into the output folder.
    void apply();

    // Read from their fields whenever an operation uses them.
    QString folder() const;
    QString output_folder() const;
    // The names of the last listing, in list order.
    const std::vector<std::string>& old_names() const;
    // Pairs the listing with the new names as they are now and shows the pairing.
    void show_pairing();

private:
    QGroupBox* make_settings_group();
    // The list and the new names beside it, row by line.
    QHBoxLayout* make_lists();
    QHBoxLayout* make_button_row();
    // Reloads the list when a setting of the listing changes; pairs again when the names or the output do.
    void follow_changes();
    // The tooltips of the controls whose labels do not say everything.
    void add_hints();
    // The listing behind load(). A folder that exists but cannot be read leaves the list empty and yields
    // the text that reports it, so that the end of a pass can show its summary first.
    std::optional<QString> list_source();
    // The output folder the fields name: the output field, else "重命名结果" in the source folder.
    std::filesystem::path output_path() const;
    // Shows the pairing at once for a short list, else once the typing pauses.
    void pairing_changed();
    void on_folder_drop(const QMimeData& data);

    // The page logic's phrases, in the language the program started in.
    const name_list::NameListWords words_ = translated_name_list_words();
    Dialogs* dialogs_;
    std::filesystem::path journal_folder_;
    QButtonGroup* target_ = nullptr;  // button ids are engine::TargetKind values
    QCheckBox* use_ext_filter_ = nullptr;
    QLineEdit* ext_ = nullptr;
    QCheckBox* partial_rename_ = nullptr;
    QCheckBox* copy_from_single_ = nullptr;
    QCheckBox* skip_hidden_ = nullptr;
    QLineEdit* entry_ = nullptr;
    QLineEdit* output_entry_ = nullptr;
    QListView* list_ = nullptr;
    PairingModel* pairing_model_ = nullptr;  // holds the names of the last listing
    NewNamesEditor* new_text_ = nullptr;
    QTimer* pairing_timer_ = nullptr;
    // Says how many entries under a run's temporary names the listing left out; hidden when none.
    QLabel* temporary_note_ = nullptr;
    // The folder the last listing was made of; none until a listing succeeds.
    std::optional<RememberedControls> remembered_;
    std::optional<std::filesystem::path> listed_folder_;
    // What the output folder held when it was last read: at the listing, and when the output field named
    // another folder; the folder read is kept beside it.
    name_list::OutputNames output_names_;
    std::optional<std::filesystem::path> output_names_folder_;
};
