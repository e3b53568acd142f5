/*
 * Turns a finished run into table rows and the summary text. report_run joins the plan's records
 * to the engine's results by position, so both must come from the same pairs in the same order.
 * Rows of unresolved rules come first, so the rows need not be in rule order, and each carries its
 * idx to be placed by.
 */
#include "pages/workbook/run_report.h"

#include <unordered_set>

#include "engine/rename/outcome_text.h"
#include "engine/text/phrase.h"

namespace workbook {

RunReport report_run(const RulePlan& plan, const engine::RenameResult& result, const WorkbookWords& words) {
    RunReport report;
    for (const auto& rule : plan.not_found) {
        std::string line = not_found_line(rule.original_name, words);
        report.rows.push_back({rule.idx, {rule.original_name, rule.new_name, words.not_found, line}});
        report.failed_list.push_back(std::move(line));
    }
    // Row k of the plan handed pair k to the engine, whose record k says what became of it.
    for (std::size_t k = 0; k < plan.row_records.size(); ++k) {
        const RowRecord& record = plan.row_records[k];
        const std::string& final_new_name = plan.rename_pairs[k].new_name;
        const engine::ItemRecord& outcome = result.items[k];
        // An item that reports no failure yet does not rest at its final name counts as failed and
        // gets the unknown-error line.
        if (!outcome.failed() && outcome.rest == engine::Rest::final_name) {
            report.rows.push_back(
                {record.idx,
                 {record.original_name, engine::final_name_of(plan.rename_pairs, result, k), words.success, {}}});
            continue;
        }
        std::string line =
            outcome.failed() ? engine::failure_line(plan.rename_pairs, result, k, words.outcome)
                             : engine::text::fill_in(words.unknown_error_line, {record.original_name, final_new_name});
        // Copied here because the next statement moves the line into the row.
        report.failed_list.push_back(line);
        report.rows.push_back({record.idx, {record.original_name, final_new_name, words.failed, std::move(line)}});
    }
    report.success = result.ok;
    // Each rule has one row, so the remainder failed: with 5 rules, 1 not found and 3 renamed,
    // fail is 5 - 3 = 2.
    report.fail = static_cast<int>(report.rows.size()) - result.ok;
    return report;
}

std::string not_found_line(std::string_view original_name, const WorkbookWords& words) {
    return engine::text::fill_in(words.not_found_line, {original_name});
}

std::string compose_run_summary(int success, int fail, const std::vector<std::string>& failed_list,
                                const WorkbookWords& words) {
    // A missing name listed by several rules, or one entry's lines claimed by several rows, is told once.
    std::vector<std::string> distinct;
    // Views the strings of failed_list, which stay put; views into distinct could dangle when it
    // grows.
    std::unordered_set<std::string_view> seen;
    for (const auto& line : failed_list) {
        if (seen.insert(line).second) distinct.push_back(line);
    }
    return engine::text::fill_in(words.run_summary, {std::to_string(success), std::to_string(fail)}) +
           engine::failure_details_block(distinct, words.outcome);
}

}  // namespace workbook
