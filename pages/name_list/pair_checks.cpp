/*
 * Works out the name a copy takes and decides whether its pair may go ahead. Checking stops at the
 * first reason found, and the used keys carry over between calls, so one PairChecks serves one
 * pass, with records given in pass order.
 */
#include "pages/name_list/pair_checks.h"

#include "engine/names/windows_names.h"

namespace name_list {

std::string final_name_for(const std::string& typed_name, std::string_view source_name, engine::TargetKind target) {
    if (target != engine::TargetKind::file || engine::extension_size(typed_name) > 0) return typed_name;
    const std::size_t extension = engine::extension_size(source_name);
    return typed_name + std::string(source_name.substr(source_name.size() - extension));
}

void PairChecks::check(PairRecord& record) {
    const std::string& name = record.final_name;
    engine::Verdict verdict = engine::is_valid_name(name);
    if (!verdict.valid) {
        record.reason = PairReason::invalid_name;
        record.verdict_message = std::move(verdict.message);
        return;
    }
    if (!engine::platform_can_hold(name)) {
        record.reason = PairReason::windows_cannot_hold;
        return;
    }
    // The insert both tests and remembers the key; names refused above leave none behind.
    if (!used_keys_.insert(engine::name_key(name)).second) {
        record.reason = PairReason::repeated_in_list;
        return;
    }
    record.reason = destination_taken_(name) ? PairReason::destination_exists : PairReason::none;
}

}  // namespace name_list
