#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rename/rename_engine.h"
#include "pages/workbook/rename_rule.h"

namespace workbook {

// How a rule's current name found its entry: as the entry's whole name, as its base by the extension
// split, or as the beginning of its name.
enum class MatchKind : std::uint8_t { exact, base, prefix };

// A rule that resolved to an entry of the folder and goes to the engine; the entry's name and the new
// name it is to get, completed by the entry's extension, are the rule's pair.
struct RowRecord {
    std::size_t idx;
    std::string original_name;
    MatchKind match;
};

// A rule whose current name names no entry, exactly or as a prefix.
struct UnresolvedRule {
    std::size_t idx;
    std::string original_name;
    std::string new_name;
};

// Every rule is in exactly one of row_records and not_found, each in rule order; rename_pairs[k] is the
// pair of row_records[k], which the plan keeps once.
struct RulePlan {
    std::vector<engine::RenamePair> rename_pairs;
    std::vector<RowRecord> row_records;
    std::vector<UnresolvedRule> not_found;
};

// Not empty, not "." or "..", and free of "\", "/" and ":", so that joined to the folder it can only
// address an entry directly inside it.
bool is_plain_entry_name(std::string_view name);

// Resolves every rule's trimmed current name to an entry of `folder`: the entry of that very name; else
// the first entry, in the file system's order, whose base by the extension split is that name, so that
// IMG_0001 finds IMG_0001.JPG even where IMG_0001 (2).JPG is listed first; else the first entry whose name
// begins with it. A match of the base or the beginning lends the entry's extension to a new name that
// has none. Reads the folder, changes nothing.
RulePlan resolve_rules(const std::filesystem::path& folder, const std::vector<RenameRule>& rules);

// Where rule `idx` stands in the plan's row_records; nothing when it is one of those not found.
std::optional<std::size_t> record_position(const RulePlan& plan, std::size_t idx);

}  // namespace workbook
