#pragma once

#include <memory>

#include <QString>

#include "app/dialogs.h"

class QMainWindow;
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
    QWidget* tab1 = nullptr;

    // ---- Name-list page ----
    void _init_tab_custom();
    QWidget* tab2 = nullptr;

    // ---- Workbook page ----
    void _init_tab_excel();
    QWidget* tab3 = nullptr;

    // ---- Path drops ----
    void _enable_drag_drop_on_widgets();

private:
    std::unique_ptr<Dialogs> dialogs_;
};
