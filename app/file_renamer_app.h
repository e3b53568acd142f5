#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "app/dialogs.h"
#include "pages/workbook/bound_text.h"
#include "pages/workbook/rename_rule.h"

class LineTextView;
class QButtonGroup;
class QCheckBox;
class QDropEvent;
class QLineEdit;
class QListView;
class QMainWindow;
class QMimeData;
class QPlainTextEdit;
class QRadioButton;
class QStringListModel;
class QTabWidget;
class QTreeView;
class QWidget;
class RuleTableModel;

inline constexpr const char* product_web_address = "https://www.qorvane.com";

// The one application object: owns the notebook and the state of all three pages. Each page's part of
// the class is implemented in that page's folder; the pages share nothing but the engine.
class FileRenamerApp {
public:
    explicit FileRenamerApp(QMainWindow* root);
    ~FileRenamerApp();
    FileRenamerApp(const FileRenamerApp&) = delete;
    FileRenamerApp& operator=(const FileRenamerApp&) = delete;

    // Tests install a recording implementation here.
    void set_dialogs(std::unique_ptr<Dialogs> replacement);
    Dialogs& dialogs() { return *dialogs_; }

    QMainWindow* root = nullptr;
    QTabWidget* nb = nullptr;

    // ---- Numbering page ----
    void _init_tab_prefix();
    void _t1_browse();
    void _t1_refresh();
    void _t1_rename();
    void _t1_random_start();

    // The page's settings, each read from the control that holds it.
    QString t1_folder() const;
    QString t1_prefix() const;
    QString t1_digits() const;
    QString t1_target() const;  // "file" or "dir"
    bool t1_pad_zero() const;
    bool t1_use_ext_filter() const;
    QString t1_ext() const;
    bool t1_remove_enable() const;
    QString t1_remove_text() const;

    QWidget* tab1 = nullptr;
    QRadioButton* t1_file_button = nullptr;
    QRadioButton* t1_dir_button = nullptr;
    QCheckBox* t1_pad_zero_box = nullptr;
    QLineEdit* t1_digits_field = nullptr;
    QLineEdit* t1_prefix_field = nullptr;
    QCheckBox* t1_use_ext_filter_box = nullptr;
    QLineEdit* t1_ext_field = nullptr;
    QCheckBox* t1_remove_enable_box = nullptr;
    QLineEdit* t1_remove_text_field = nullptr;
    QLineEdit* t1_entry = nullptr;
    LineTextView* t1_preview = nullptr;

    // ---- Name-list page ----
    void _init_tab_custom();
    void _t2_browse();
    void _t2_browse_output();
    // Creates the folder with its parents when missing; throws std::filesystem::filesystem_error when it cannot.
    QString _t2_get_output_folder();
    void _t2_load();
    void _t2_copy_old();
    void _t2_apply();
    // The listing behind _t2_load. A folder that exists but cannot be read leaves the list empty and yields
    // the text that reports it, so that the end of a pass can show its summary first.
    std::optional<QString> _t2_list_source();
    // Read from their fields whenever an operation uses them.
    QString t2_folder() const;
    QString t2_output_folder() const;
    QWidget* tab2 = nullptr;
    QButtonGroup* t2_target = nullptr;  // button ids are engine::TargetKind values
    QCheckBox* t2_use_ext_filter = nullptr;
    QLineEdit* t2_ext = nullptr;
    QCheckBox* t2_partial_rename = nullptr;
    QCheckBox* t2_copy_from_single = nullptr;
    QLineEdit* t2_entry = nullptr;
    QLineEdit* t2_output_entry = nullptr;
    QListView* t2_list = nullptr;
    QStringListModel* t2_list_model = nullptr;
    QPlainTextEdit* t2_new_text = nullptr;
    std::vector<std::string> _t2_old_names;

    // ---- Workbook page ----
    void _init_tab_excel();
    void _t3_pick_folder();
    void _t3_pick_excel();
    void _t3_load_excel();
    void _t3_start();
    void _t3_clear();
    QWidget* tab3 = nullptr;
    BoundText t3_folder;
    BoundText t3_excel;
    // The rules of the last successful load, which the preview shows too; none (null) after a failed load
    // or a clear.
    std::shared_ptr<const std::vector<RenameRule>> t3_df;
    int t3_success = 0;
    int t3_fail = 0;
    std::vector<std::string> t3_failed_list;
    QLineEdit* t3_entry_folder = nullptr;
    QLineEdit* t3_entry_excel = nullptr;
    QTreeView* t3_tree = nullptr;
    // The rows t3_tree shows, one per rule of t3_df.
    RuleTableModel* t3_rows = nullptr;

    // ---- Path drops ----
    void _enable_drag_drop_on_widgets();
    std::vector<QString> _split_paths(const QMimeData& data) const;
    void _on_drop_t1(QDropEvent* event);
    void _on_drop_t2(QDropEvent* event);
    void _on_drop_t3_folder(QDropEvent* event);
    void _on_drop_t3_excel(QDropEvent* event);

private:
    // Sets `field` to the first dropped path when it is a folder; false when nothing was set.
    bool accept_folder_drop(QDropEvent* event, QLineEdit* field);

    std::unique_ptr<Dialogs> dialogs_;
};
