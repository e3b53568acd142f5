#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QString>
#include <QTreeView>

#include "app/file_renamer_app.h"
#include "pages/workbook/workbook_page.h"
#include "tests/pages/workbook/workbook_writer.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_folder.h"

// The whole main window with the Workbook page, dialogs recorded, the preview's model under constant
// checking, and a scratch folder for the workbooks the tests write. The page's controls are reached by
// their object names.
class WorkbookPageTest : public ::testing::Test {
protected:
    WorkbookPageTest();

    QLineEdit* entry_folder() const { return page->findChild<QLineEdit*>("t3_entry_folder"); }
    QLineEdit* entry_excel() const { return page->findChild<QLineEdit*>("t3_entry_excel"); }
    QTreeView* tree() const { return page->findChild<QTreeView*>("t3_tree"); }
    QPushButton* button(const QString& text) const;
    void click(const QString& text) const;

    // Writes the rows into a workbook and imports it with "导入...", as the user would.
    std::filesystem::path import_rules(const WorkbookRows& rows, WorkbookProducer producer = WorkbookProducer::openpyxl,
                                       const std::string& file_name = "rules.xlsx");
    void import_file(const std::filesystem::path& path);

    // The preview's cells under 原文件名, 新文件名 and 状态, row by row, as the view shows them.
    std::vector<std::vector<QString>> table() const;
    // The cells under 匹配项, and the status cells' tooltips, row by row.
    std::vector<QString> matches() const;
    std::vector<QString> status_tooltips() const;
    // Does `act` and waits until the table shows the forecast it asked for.
    void await_matches(const std::function<void()>& act);
    // The boxes shown so far, as "kind|title|text".
    std::vector<QString> boxes() const;
    void forget_boxes() { dialogs->boxes.clear(); }

    void save_screenshot(const QString& name);

    TempFolder journals;
    QMainWindow window;
    FileRenamerApp app{&window};
    WorkbookPage* page = app.workbook_page();
    RecordingDialogs* dialogs = nullptr;
    QAbstractItemModelTester model_tester;
    TempFolder scratch;
};

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

QString box(const QString& kind, const QString& title, const QString& text);
std::vector<QString> row(const QString& original, const QString& new_name, const QString& status);
