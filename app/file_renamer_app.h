#pragma once

#include <memory>

#include <QMetaObject>

#include "gui/dialogs.h"

class NameListPage;
class NumberingPage;
class QMainWindow;
class QTabWidget;
class WorkbookPage;

inline constexpr const char* product_web_address = "https://www.qorvane.com";

// The window shell: gives the main window its title, size and font, fills it with the notebook and the
// three pages, and owns the dialogs through which every page shows its boxes and pickers. The pages share
// nothing but the engine; each owns its own controls, state and handlers.
class FileRenamerApp {
public:
    explicit FileRenamerApp(QMainWindow* root);
    ~FileRenamerApp();
    FileRenamerApp(const FileRenamerApp&) = delete;
    FileRenamerApp& operator=(const FileRenamerApp&) = delete;

    // Tests install a recording implementation here; every page uses it from then on.
    void set_dialogs(std::unique_ptr<Dialogs> replacement);

    NumberingPage* numbering_page() const { return numbering_page_; }
    NameListPage* name_list_page() const { return name_list_page_; }
    WorkbookPage* workbook_page() const { return workbook_page_; }

    QMainWindow* root = nullptr;
    QTabWidget* nb = nullptr;

private:
    std::unique_ptr<Dialogs> dialogs_;
    NumberingPage* numbering_page_ = nullptr;
    NameListPage* name_list_page_ = nullptr;
    WorkbookPage* workbook_page_ = nullptr;
    QMetaObject::Connection shown_page_changes_;
};
