#pragma once

#include <filesystem>
#include <vector>

#include "engine/rename/rename_engine.h"
#include "pages/workbook/rename_rule.h"
#include "pages/workbook/rule_resolution.h"

namespace workbook {

// How the page's runs treat the pairs they hand to the engine; the forecast plans with the same.
inline constexpr engine::ConflictMode workbook_conflict_mode = engine::ConflictMode::strict;
inline constexpr engine::AutoSuffixMode workbook_suffix_form = engine::AutoSuffixMode::space_paren;

// What a run would do with each rule if it began now: the run's own resolution of the rules against the
// folder, and the engine's plan for the pairs that gives.
struct RuleForecast {
    RulePlan plan;
    // items[k] foresees what the run does with plan.rename_pairs[k].
    engine::RenameResult outcome;
};

// Reads the folder, changes nothing.
RuleForecast forecast_rules(const std::filesystem::path& folder, const std::vector<RenameRule>& rules);

}  // namespace workbook
