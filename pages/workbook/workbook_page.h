#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include <QString>
#include <QVariantHash>
#include <QWidget>

#include "gui/page_runs.h"
#include "gui/remembered_controls.h"
#include "pages/workbook/rename_rule.h"
#include "pages/workbook/translated_workbook_words.h"
#include "pages/workbook/workbook_words.h"

class Dialogs;
class ForecastWorker;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QMimeData;
class QPushButton;
class QTimer;
class QTreeView;
class RuleTableModel;
namespace workbook {
struct NameExport;
struct RuleForecast;
}  // namespace workbook

// The page "Excel 批量重命名": loads the rename rules of a workbook (column A the current name, column B the
// new name), shows them in a table, renames the entries of a folder in place and marks each row with its
// outcome.
//
// It owns its controls: the folder field (object name `t3_entry_folder`), the workbook field
// `t3_entry_excel`, both of which take drops, and the table `t3_tree`. Its state is the rules of the last
// successful load, which the table shows, and the counts and failure lines of the last run. A run goes off
// the GUI thread with a progress dialog and a journal, and can be undone ("撤销上次重命名", or Ctrl+Z).
// Before a run the table shows what each rule matches in the folder and what the run would do with it
// (column "匹配项" and the status); that forecast is made again, off the GUI thread, after a load, an undo,
// a pick, a drop, Enter in the folder field, and once typing in it pauses (the single-shot timer
// `t3_match_timer`).
class WorkbookPage final : public QWidget {
    Q_OBJECT

public:
    WorkbookPage(Dialogs& dialogs, std::filesystem::path journal_folder, QWidget* parent = nullptr);

    void set_dialogs(Dialogs& dialogs);

    // The folder remembered between starts, and setting it (to the default when `values` lacks it). The
    // workbook is not: its rules are read when the user imports them, never behind their back.
    QVariantHash settings() const { return remembered_->values(); }
    void apply_settings(const QVariantHash& values);
    void set_journal_folder(std::filesystem::path folder) { runs_.set_journal_folder(std::move(folder)); }

    // Picks the folder and forecasts the rules against it; the rules themselves are not reloaded.
    void pick_folder();
    // Picks the workbook and loads it.
    void pick_excel();
    // Loads the workbook's rules into the table, forecasts them and reports the outcome.
    void load_excel();
    // Applies the loaded rules to the folder in place; the match column then shows what the run matched.
    void start();
    // Empties both fields, the rules and the table.
    void clear();
    // Renames the items of the last run back, when it can be undone; every row waits again, and what it
    // matches is forecast afresh.
    void undo_last_run();
    // Forecasts the rules against the folder the field names, as a run would resolve and plan them; the
    // table shows the outcome when matches_shown() is emitted. Without rules or a folder, nothing matches.
    void refresh_matches();
    // "导出当前名称…" (the button `t3_export`): asks which entries of the folder (文件, 文件夹 or 全部, hidden
    // ones skipped or not) and where to, writes their names to an .xlsx or .csv workbook of rules that
    // rename nothing, column B ready to edit, and offers to load it as the rules. Listing and writing go
    // off the GUI thread and can be cancelled; a cancelled export leaves no file.
    void export_names();
    // "导出结果…" (the button `t3_export_result`, enabled once the page has run): the last run's items, as
    // its journal holds them, to .xlsx or .csv, as the history window exports a run.
    void export_result();

    // The texts of the two path fields; setting the folder's text forecasts nothing by itself.
    QString folder() const;
    void set_folder(const QString& text);
    QString excel() const;
    void set_excel(const QString& text);

    // The rules of the last successful load; none (null) after a failed load or a clear.
    const std::shared_ptr<const std::vector<workbook::RenameRule>>& rules() const { return rules_; }
    // The outcome of the last run.
    int success() const { return success_; }
    int fail() const { return fail_; }
    const std::vector<std::string>& failed_list() const { return failed_list_; }

signals:
    // The table shows the newest forecast (or, without rules or a folder, no matches).
    void matches_shown();

private:
    QGroupBox* make_preview_group();
    QHBoxLayout* make_button_row();
    // The tooltips of the controls whose labels do not say everything.
    void add_hints();
    // Sets up the forecast that follows the folder field.
    void follow_folder_field();
    void show_forecast(std::shared_ptr<const workbook::RuleForecast> forecast);
    // Forgets the forecast pending or in flight.
    void stop_forecasts();
    // The same, and waits for the one in flight to stop reading the folder, before work that changes it.
    void settle_forecasts();
    // The second half of export_names: where to, the write, and what came of it.
    void save_export(const workbook::NameExport& names, const std::filesystem::path& source);
    void on_folder_drop(const QMimeData& data);
    void on_excel_drop(const QMimeData& data);

    // The page logic's phrases, in the language the program started in.
    const workbook::WorkbookWords words_ = translated_workbook_words();
    Dialogs* dialogs_;
    PageRuns runs_;
    std::optional<RememberedControls> remembered_;
    QLineEdit* entry_folder_ = nullptr;
    QLineEdit* entry_excel_ = nullptr;
    QTreeView* tree_ = nullptr;
    QPushButton* export_result_button_ = nullptr;
    // The rows the table shows, one per rule.
    RuleTableModel* rows_ = nullptr;
    QTimer* match_timer_ = nullptr;
    ForecastWorker* forecaster_ = nullptr;
    std::shared_ptr<const std::vector<workbook::RenameRule>> rules_;
    int success_ = 0;
    int fail_ = 0;
    std::vector<std::string> failed_list_;
};
