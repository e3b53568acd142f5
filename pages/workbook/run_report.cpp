#include "pages/workbook/run_report.h"

#include <map>
#include <unordered_set>

#include "engine/failure_details.h"

namespace {

constexpr std::string_view arrow = " -> ";
constexpr std::string_view full_width_colon = "：";

}  // namespace

std::string_view error_line_key(std::string_view line) {
    if (const auto at = line.find(arrow); at != std::string_view::npos) return line.substr(0, at);
    if (const auto at = line.find(full_width_colon); at != std::string_view::npos) return line.substr(0, at);
    return {};
}

RunReport report_run(const RulePlan& plan, const engine::RenameResult& result) {
    RunReport report;
    for (const auto& rule : plan.not_found) {
        std::string line = "未找到：" + rule.original_name;
        report.rows.push_back({rule.idx, {rule.original_name, rule.new_name, status_not_found, line}});
        report.failed_list.push_back(std::move(line));
    }

    std::map<std::string_view, std::string_view> applied;
    for (const auto& [old_name, final_name] : result.applied_pairs) applied.emplace(old_name, final_name);
    std::map<std::string_view, std::vector<std::string_view>> lines_by_name;
    for (const auto& line : result.errors) {
        // A line of another shape names no entry, so no row can claim it; it still counts in `fail`.
        if (const auto key = error_line_key(line); !key.empty()) lines_by_name[key].push_back(line);
    }

    for (const auto& record : plan.row_records) {
        if (const auto it = applied.find(record.actual_old_name); it != applied.end()) {
            report.rows.push_back({record.idx, {record.original_name, std::string(it->second), status_success, {}}});
            continue;
        }
        std::string reason;
        if (const auto it = lines_by_name.find(record.actual_old_name); it != lines_by_name.end()) {
            report.failed_list.insert(report.failed_list.end(), it->second.begin(), it->second.end());
            for (const auto line : it->second) reason.append(reason.empty() ? "" : "\n").append(line);
        } else {
            reason = record.original_name + " -> " + record.final_new_name + "：未知错误";
            report.failed_list.push_back(reason);
        }
        report.rows.push_back(
            {record.idx, {record.original_name, record.final_new_name, status_failed, std::move(reason)}});
    }

    report.success = result.ok;
    report.fail = static_cast<int>(plan.not_found.size()) + result.fail;
    return report;
}

std::string compose_run_summary(int success, int fail, const std::vector<std::string>& failed_list) {
    // A missing name listed by several rules, or one entry's lines claimed by several rows, is told once.
    std::vector<std::string> distinct;
    std::unordered_set<std::string_view> seen;
    for (const auto& line : failed_list) {
        if (seen.insert(line).second) distinct.push_back(line);
    }
    return "重命名完成！\n成功：" + std::to_string(success) + " 个\n失败：" + std::to_string(fail) + " 个" +
           engine::failure_details_block(distinct);
}
