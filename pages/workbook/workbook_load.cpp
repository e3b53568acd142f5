/*
 * Loads the workbook named in the field and makes its rows the page's rules. The helper is run
 * through run_in_background, where exceptions become a ReadOutcome; back in load_excel the outcome
 * is sorted into cancelled, failed, too narrow or loaded. Only a loaded sheet goes through
 * rules_of to the table and then to a new forecast.
 */
#include "pages/workbook/workbook_page.h"

#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "gui/background_work.h"
#include "gui/dialogs.h"
#include "gui/qt_text.h"
#include "pages/workbook/forecast_worker.h"
#include "pages/workbook/rule_table_model.h"
#include "pages/workbook/translated_read_words.h"
#include "pages/workbook/workbook_helper.h"
#include "spreadsheet/read_words.h"
#include "spreadsheet/sheet_answer.h"
#include "spreadsheet/workbook_reader.h"

namespace {

// The rules view the sheet's texts, so the sheet lives as long as they do.
struct LoadedRules {
    spreadsheet::Sheet sheet;
    std::vector<workbook::RenameRule> rules;
};

struct ReadOutcome {
    std::optional<spreadsheet::Sheet> sheet;
    spreadsheet::ReadFailure failure;
    bool cancelled = false;
};

// The sheet is moved to its final place before the rules are built, since they view its texts and
// a later move could leave them dangling.
std::shared_ptr<const std::vector<workbook::RenameRule>> rules_of(spreadsheet::Sheet sheet) {
    auto loaded = std::make_shared<LoadedRules>();
    loaded->sheet = std::move(sheet);
    loaded->rules.reserve(loaded->sheet.rows.size());
    for (std::size_t i = 0; i < loaded->sheet.rows.size(); ++i) {
        const auto [original, new_name] = loaded->sheet.row(i);
        loaded->rules.push_back({original, new_name});
    }
    const std::vector<workbook::RenameRule>* rules = &loaded->rules;
    // The result points at the rules but shares ownership of the whole LoadedRules, so the sheet
    // is freed only with the last holder of the rules.
    return std::shared_ptr<const std::vector<workbook::RenameRule>>(std::move(loaded), rules);
}

}  // namespace

void WorkbookPage::load_excel() {
    const QString path = excel();
    const QString helper = find_read_workbook();
    ReadOutcome outcome = run_in_background<ReadOutcome>(this, WorkKind::reading_workbook, [&](WorkProgress& progress) {
        ReadOutcome read;
        try {
            read.sheet = read_sheet_in_helper(helper, path_from_qstring(path), progress);
        } catch (const ReadCancelled&) {
            read.cancelled = true;
        } catch (const spreadsheet::ReadError& e) {
            read.failure = e.failure();
        } catch (const std::bad_alloc&) {
            // Must stand before the std::exception handler, which would otherwise catch bad_alloc
            // as well and report it as other.
            read.failure = {spreadsheet::ReadFault::helper_out_of_memory};
        } catch (const std::exception& e) {
            read.failure = {spreadsheet::ReadFault::other, {e.what()}};
        }
        return read;
    });
    // Tested before anything is reset, so a cancelled reading leaves the earlier rules and rows in
    // place.
    if (outcome.cancelled) {
        dialogs_->information(tr("提示"), tr("已取消读取工作簿，页面保持原样。"));
        return;
    }
    // Rules, rows and their forecast go together: until this load succeeds there are none.
    rules_.reset();
    rows_->clear();
    // Drops the forecast made for the old rules, which no longer fits the emptied table.
    forecaster_->drop();
    if (!outcome.sheet) {
        //: %1: why the workbook could not be read.
        const QString failure =
            tr("加载Excel失败：%1")
                .arg(qstring_from_utf8(spreadsheet::read_failure_text(outcome.failure, translated_read_words())));
        dialogs_->error(tr("错误"), failure);
        return;
    }
    // By now the old rules are gone, so a sheet with a single column leaves the page empty.
    if (outcome.sheet->column_count < 2) {
        dialogs_->error(tr("错误"), tr("Excel文件至少需要两列（原文件名、新文件名）。"));
        return;
    }
    rules_ = rules_of(*std::move(outcome.sheet));
    rows_->set_rules(rules_);
    // Comes after rules_ is set, because refresh_matches forecasts from that member and shows no
    // matches while it is null.
    refresh_matches();
    dialogs_->information(tr("成功"), tr("已加载 %n 条重命名规则。", nullptr, static_cast<int>(rules_->size())));
}
