#pragma once

#include <cstddef>
#include <string>

#include "pages/workbook/rule_forecast.h"
#include "pages/workbook/rule_resolution.h"

namespace workbook {

inline constexpr const char* match_by_base_note = "（同名不同扩展名）";
inline constexpr const char* match_by_prefix_note = "（按前缀匹配）";
inline constexpr const char* status_will_fail = "将失败：";

// The entry rule `idx` resolved to, as the match cell shows it: its name, with a note when the rule named
// only its base or its beginning; "未找到" when it names no entry.
std::string match_text(const RulePlan& plan, std::size_t idx);

// The status cell of rule `idx` before a run, and its tooltip: "等待中" while the run would take the rule's
// entry to its new name; else "将失败：" with the reason, and the failure line the run would report.
struct ForecastStatus {
    std::string status;
    std::string reason;
};
ForecastStatus forecast_status(const RuleForecast& forecast, std::size_t idx);

}  // namespace workbook
