/*
 * Words the records of a copy pass for the user. failure_lines picks the records that have a
 * reason, and failure_line puts a name in front of what reason_text says. The mode changes the
 * wording only for a taken destination and a failed copy.
 */
#include "pages/name_list/pair_wording.h"

#include "engine/names/name_rules.h"
#include "engine/rename/outcome_text.h"
#include "engine/text/phrase.h"
#include "pages/name_list/copy_error_text.h"

namespace name_list {

std::string reason_text(const PairRecord& record, CopyMode mode, const NameListWords& words) {
    const bool list = mode == CopyMode::list;
    switch (record.reason) {
        case PairReason::none: return {};
        // The verdict is found again from the name, which gives its record in any words.
        case PairReason::invalid_name:
            return engine::verdict_text(engine::is_valid_name(record.final_name), words.outcome.names);
        case PairReason::windows_cannot_hold: return words.outcome.windows_cannot_hold;
        case PairReason::repeated_in_list: return words.repeated_in_list;
        case PairReason::destination_exists: return list ? words.exists_in_output : words.outcome.target_exists;
        case PairReason::copy_failed:
            return engine::text::fill_in(
                list ? words.output_failed : words.copy_failed,
                {describe_copy_failures(record.copy_failures, record.copy_failure_count, words)});
    }
    // The switch names every PairReason and has no default, so a compiler can warn when a new one
    // is not handled; this return covers values outside the enumerators.
    return {};
}

std::string failure_line(const PairRecord& record, CopyMode mode, const NameListWords& words) {
    // These two refuse the name itself, so the user sees it as typed. For the other reasons the
    // final name is the one that clashed or failed, with any extension that was appended.
    const bool refused_as_typed =
        record.reason == PairReason::invalid_name || record.reason == PairReason::windows_cannot_hold;
    return engine::text::fill_in(words.failure_line,
                                 {engine::shown_name(refused_as_typed ? record.typed_name : record.final_name),
                                  reason_text(record, mode, words)});
}

std::vector<std::string> failure_lines(const std::vector<PairRecord>& records, CopyMode mode,
                                       const NameListWords& words) {
    std::vector<std::string> lines;
    for (const PairRecord& record : records) {
        if (record.reason != PairReason::none) lines.push_back(failure_line(record, mode, words));
    }
    return lines;
}

}  // namespace name_list
