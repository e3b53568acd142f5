#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "gui/page_runs.h"
#include "pages/workbook/rename_rule.h"

class Dialogs;
class QLineEdit;
class QMimeData;
class QPushButton;
class QTreeView;
class RuleTableModel;

// The page "Excel 批量重命名": loads the rename rules of a workbook (column A the current name, column B the
// new name), shows them in a table, renames the entries of a folder in place and marks each row with its
// outcome.
//
// It owns its controls: the folder field (object name `t3_entry_folder`), the workbook field
// `t3_entry_excel`, both of which take drops, and the table `t3_tree`. Its state is the rules of the last
// successful load, which the table shows, and the counts and failure lines of the last run. A run goes off
// the GUI thread with a progress dialog and a journal, and can be undone ("撤销上次重命名", or Ctrl+Z).
class WorkbookPage final : public QWidget {
    Q_OBJECT

public:
    WorkbookPage(Dialogs& dialogs, std::filesystem::path journal_folder, QWidget* parent = nullptr);

    void set_dialogs(Dialogs& dialogs);
    void set_journal_folder(std::filesystem::path folder) { runs_.set_journal_folder(std::move(folder)); }

    // Picks the folder; the table shows the workbook's rules, not the folder, so nothing is reloaded.
    void pick_folder();
    // Picks the workbook and loads it.
    void pick_excel();
    // Loads the workbook's rules into the table and reports the outcome.
    void load_excel();
    // Applies the loaded rules to the folder in place.
    void start();
    // Empties both fields, the rules and the table.
    void clear();
    // Renames the items of the last run back, when it can be undone; rows it had marked are waiting again.
    void undo_last_run();

    // The texts of the two path fields.
    QString folder() const;
    void set_folder(const QString& text);
    QString excel() const;
    void set_excel(const QString& text);

    // The rules of the last successful load; none (null) after a failed load or a clear.
    const std::shared_ptr<const std::vector<RenameRule>>& rules() const { return rules_; }
    // The outcome of the last run.
    int success() const { return success_; }
    int fail() const { return fail_; }
    const std::vector<std::string>& failed_list() const { return failed_list_; }

private:
    void on_folder_drop(const QMimeData& data);
    void on_excel_drop(const QMimeData& data);

    Dialogs* dialogs_;
    PageRuns runs_;
    QPushButton* undo_button_ = nullptr;
    QLineEdit* entry_folder_ = nullptr;
    QLineEdit* entry_excel_ = nullptr;
    QTreeView* tree_ = nullptr;
    // The rows the table shows, one per rule.
    RuleTableModel* rows_ = nullptr;
    std::shared_ptr<const std::vector<RenameRule>> rules_;
    // The rules whose rows the last run marked; the table shows them while they are still `rules_`.
    std::shared_ptr<const std::vector<RenameRule>> last_run_rules_;
    int success_ = 0;
    int fail_ = 0;
    std::vector<std::string> failed_list_;
};
