#pragma once

#include <string>
#include <vector>

#include "pages/name_list/name_list_words.h"
#include "pages/name_list/pair_record.h"

// The one place where the records of a copy pass become the lines the user reads.
namespace name_list {

// What is said of a pair after its name: the name check's verdict, "名称在 Windows 上不可用",
// "名称列表中重复", "输出目录中已存在" or "输出失败：{e}" (in the single-source mode "目标已存在" and
// "复制失败：{e}"); empty for a pair that was copied.
std::string reason_text(const PairRecord& record, CopyMode mode, const NameListWords& words = {});

// "{typed name}：{reason}" for a name refused as such (invalid, or one Windows cannot hold), else
// "{final name}：{reason}". Names are shown as engine::shown_name shows them.
std::string failure_line(const PairRecord& record, CopyMode mode, const NameListWords& words = {});
// The lines of every pair that failed, in pass order.
std::vector<std::string> failure_lines(const std::vector<PairRecord>& records, CopyMode mode,
                                       const NameListWords& words = {});

}  // namespace name_list
