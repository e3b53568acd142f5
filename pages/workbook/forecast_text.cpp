/*
 * Turns what is known about one rule into the texts of its match and status cells. Both public
 * functions first ask record_position for the rule's place k; that one k indexes rename_pairs,
 * row_records and the forecast's outcome items alike, so these must stay parallel. A rule without
 * a place gets the not-found wording instead.
 */
#include "pages/workbook/forecast_text.h"

#include <algorithm>
#include <cassert>

#include "engine/rename/outcome_text.h"
#include "engine/text/phrase.h"
#include "pages/workbook/run_report.h"

namespace workbook {

namespace {

const UnresolvedRule& unresolved_rule(const RulePlan& plan, std::size_t idx) {
    // The binary search relies on not_found being in ascending idx. The assert is gone in NDEBUG
    // builds, so call this only for a rule without a record.
    const auto found = std::lower_bound(plan.not_found.begin(), plan.not_found.end(), idx,
                                        [](const UnresolvedRule& rule, std::size_t i) { return rule.idx < i; });
    assert(found != plan.not_found.end() && found->idx == idx);
    return *found;
}

}  // namespace

std::string match_text(const RulePlan& plan, std::size_t idx, const WorkbookWords& words) {
    const auto k = record_position(plan, idx);
    if (!k) return words.not_found;
    std::string text = engine::shown_name(plan.rename_pairs[*k].old_name);
    switch (plan.row_records[*k].match) {
        case MatchKind::exact: break;
        case MatchKind::base: text += words.match_by_base; break;
        case MatchKind::prefix: text += words.match_by_prefix; break;
    }
    return text;
}

ForecastStatus forecast_status(const RuleForecast& forecast, std::size_t idx, const WorkbookWords& words) {
    const auto k = record_position(forecast.plan, idx);
    if (!k) {
        return {engine::text::fill_in(words.will_fail, {words.not_found}),
                not_found_line(unresolved_rule(forecast.plan, idx).original_name, words)};
    }
    const auto& pairs = forecast.plan.rename_pairs;
    // An item that has not failed gets an empty reason, hence no tooltip text.
    if (!forecast.outcome.items[*k].failed()) return {words.pending, {}};
    return {engine::text::fill_in(words.will_fail, {engine::reason_text(pairs, forecast.outcome, *k, words.outcome)}),
            engine::failure_line(pairs, forecast.outcome, *k, words.outcome)};
}

}  // namespace workbook
