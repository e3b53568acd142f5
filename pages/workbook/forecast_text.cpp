#include "pages/workbook/forecast_text.h"

#include <algorithm>
#include <cassert>

#include "engine/rename/outcome_text.h"
#include "pages/workbook/run_report.h"

namespace workbook {

namespace {

const UnresolvedRule& unresolved_rule(const RulePlan& plan, std::size_t idx) {
    const auto found = std::lower_bound(plan.not_found.begin(), plan.not_found.end(), idx,
                                        [](const UnresolvedRule& rule, std::size_t i) { return rule.idx < i; });
    assert(found != plan.not_found.end() && found->idx == idx);
    return *found;
}

}  // namespace

std::string match_text(const RulePlan& plan, std::size_t idx) {
    const auto k = record_position(plan, idx);
    if (!k) return status_not_found;
    std::string text = engine::shown_name(plan.rename_pairs[*k].old_name);
    switch (plan.row_records[*k].match) {
        case MatchKind::exact: break;
        case MatchKind::base: text += match_by_base_note; break;
        case MatchKind::prefix: text += match_by_prefix_note; break;
    }
    return text;
}

ForecastStatus forecast_status(const RuleForecast& forecast, std::size_t idx) {
    const auto k = record_position(forecast.plan, idx);
    if (!k) {
        return {std::string(status_will_fail) + status_not_found,
                not_found_line(unresolved_rule(forecast.plan, idx).original_name)};
    }
    const auto& pairs = forecast.plan.rename_pairs;
    if (!forecast.outcome.items[*k].failed()) return {status_pending, {}};
    return {status_will_fail + engine::reason_text(pairs, forecast.outcome, *k),
            engine::failure_line(pairs, forecast.outcome, *k)};
}

}  // namespace workbook
