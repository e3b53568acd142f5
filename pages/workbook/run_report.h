#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/rename_engine.h"
#include "pages/workbook/rename_rule.h"
#include "pages/workbook/rule_resolution.h"

// What a run tells the user: each rule's row, the counts and the failure lines in the order they arose.
struct RunReport {
    std::vector<RowRewrite> rows;
    int success = 0;
    int fail = 0;
    std::vector<std::string> failed_list;
};

// The entry name an engine error line is about: the text before its first " -> ", or, in a line without
// one, before its first "：". Empty when the line has neither.
std::string_view error_line_key(std::string_view line);

// Matches the engine's outcome to the rows by the entry names handed to it: an applied name makes its row
// a success, lines about a name make its row a failure, and a row with neither is an unknown failure.
RunReport report_run(const RulePlan& plan, const engine::RenameResult& result);

// "重命名完成！…" with the counts and, when there are failures, the details of the distinct lines.
std::string compose_run_summary(int success, int fail, const std::vector<std::string>& failed_list);
