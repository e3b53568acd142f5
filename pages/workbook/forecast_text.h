#pragma once

#include <cstddef>
#include <string>

#include "pages/workbook/rule_forecast.h"
#include "pages/workbook/rule_resolution.h"
#include "pages/workbook/workbook_words.h"

namespace workbook {

// The entry rule `idx` resolved to, as the match cell shows it: its name, with a note when the rule named
// only its base or its beginning; "未找到" when it names no entry.
std::string match_text(const RulePlan& plan, std::size_t idx, const WorkbookWords& words = {});

// The status cell of rule `idx` before a run, and its tooltip: "等待中" while the run would take the rule's
// entry to its new name; else "将失败：" with the reason, and the failure line the run would report.
struct ForecastStatus {
    std::string status;
    std::string reason;
};
ForecastStatus forecast_status(const RuleForecast& forecast, std::size_t idx, const WorkbookWords& words = {});

}  // namespace workbook
