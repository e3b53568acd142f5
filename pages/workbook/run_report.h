#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/rename/rename_engine.h"
#include "pages/workbook/rename_rule.h"
#include "pages/workbook/rule_resolution.h"
#include "pages/workbook/workbook_words.h"

namespace workbook {

// What a run tells the user: each rule's row, the counts and the failure lines in the order they arose.
struct RunReport {
    std::vector<RowRewrite> rows;
    int success = 0;
    int fail = 0;
    std::vector<std::string> failed_list;
};

// Each resolved rule's row takes the record of its own pair: renamed makes it a success with the name its
// entry got, a failure makes it a failure with its line.
RunReport report_run(const RulePlan& plan, const engine::RenameResult& result, const WorkbookWords& words = {});

// The line of a rule whose current name names no entry: "未找到：" and the name.
std::string not_found_line(std::string_view original_name, const WorkbookWords& words = {});

// "重命名完成！…" with the counts and, when there are failures, the details of the distinct lines.
std::string compose_run_summary(int success, int fail, const std::vector<std::string>& failed_list,
                                const WorkbookWords& words = {});

}  // namespace workbook
