#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/dialogs.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListView;
class QMainWindow;
class QPlainTextEdit;
class QStringListModel;
class QTabWidget;
class QWidget;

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
    void _t1_refresh();
    QWidget* tab1 = nullptr;
    QLineEdit* t1_entry = nullptr;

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
    void _t3_load_excel();
    QWidget* tab3 = nullptr;
    QLineEdit* t3_entry_folder = nullptr;
    QLineEdit* t3_entry_excel = nullptr;

    // ---- Path drops ----
    void _enable_drag_drop_on_widgets();

private:
    std::unique_ptr<Dialogs> dialogs_;
};
