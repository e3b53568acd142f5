/*
 * Answers, for one item of a parsed journal, which name a take-back aims for and whether a given
 * name is one the run itself left it under.
 */
#include "journal/run_standing.h"

#include "engine/names/temporary_names.h"

namespace engine {

const std::string& target_of(const journal::Content& content, std::uint32_t i) {
    const journal::PlannedItem& item = content.items[i];
    return takes_back(content.header.kind) ? item.final_name : item.old_name;
}

bool stands_where_left(const journal::Content& content, std::uint32_t i, const std::string& name) {
    if (is_temporary_name(name)) return true;
    // A recorded return settles the question alone: the planned final name no longer counts for
    // that item.
    if (const auto it = content.returned.find(i); it != content.returned.end()) return it->second == name;
    const journal::PlannedItem& item = content.items[i];
    return content.final_pass_begun && content.enters_final_pass[i] && item.final_name == name;
}

}  // namespace engine
