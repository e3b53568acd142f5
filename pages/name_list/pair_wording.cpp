#include "pages/name_list/pair_wording.h"

#include "engine/names/windows_names.h"
#include "engine/rename/outcome_text.h"
#include "pages/name_list/copy_error_text.h"

namespace name_list {

std::string reason_text(const PairRecord& record, CopyMode mode) {
    const bool list = mode == CopyMode::list;
    switch (record.reason) {
        case PairReason::none: return {};
        case PairReason::invalid_name: return record.verdict_message;
        case PairReason::windows_cannot_hold: return std::string(engine::kWindowsCannotHoldText);
        case PairReason::repeated_in_list: return "名称列表中重复";
        case PairReason::destination_exists: return list ? "输出目录中已存在" : "目标已存在";
        case PairReason::copy_failed:
            return (list ? "输出失败：" : "复制失败：") +
                   describe_copy_failures(record.copy_failures, record.copy_failure_count);
    }
    return {};
}

std::string failure_line(const PairRecord& record, CopyMode mode) {
    const bool refused_as_typed =
        record.reason == PairReason::invalid_name || record.reason == PairReason::windows_cannot_hold;
    return engine::shown_name(refused_as_typed ? record.typed_name : record.final_name) + "：" +
           reason_text(record, mode);
}

std::vector<std::string> failure_lines(const std::vector<PairRecord>& records, CopyMode mode) {
    std::vector<std::string> lines;
    for (const PairRecord& record : records) {
        if (record.reason != PairReason::none) lines.push_back(failure_line(record, mode));
    }
    return lines;
}

}  // namespace name_list
