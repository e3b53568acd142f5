/*
 * Resolves the rules against the folder, then has the engine plan the resulting pairs; the plan
 * must be stored first because the engine reads its pairs.
 */
#include "pages/workbook/rule_forecast.h"

namespace workbook {

RuleForecast forecast_rules(const std::filesystem::path& folder, const std::vector<RenameRule>& rules) {
    RuleForecast forecast;
    forecast.plan = resolve_rules(folder, rules);
    forecast.outcome =
        engine::plan_two_phase_rename(folder, forecast.plan.rename_pairs, workbook_conflict_mode, workbook_suffix_form);
    return forecast;
}

}  // namespace workbook
