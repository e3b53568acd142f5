#include "pages/workbook/rule_resolution.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "engine/fs/file_system.h"
#include "engine/names/name_rules.h"
#include "engine/text/path_text.h"
#include "engine/text/unicode_text.h"
#include "pages/workbook/prefix_index.h"

namespace workbook {

namespace {

// The folder is listed at most once per run: nothing in the run changes it before the engine is called,
// so one listing answers every rule as a fresh listing per rule would.
class FolderEntries {
public:
    // Opened once, so that a rule costs at most one lookup of its name in the folder, not a walk of the path.
    explicit FolderEntries(const std::filesystem::path& folder) : access_(folder) {}

    struct Extended {
        std::string entry;
        MatchKind match;
    };

    // Whether an entry answers to exactly `name`, a plain entry name, links followed. Once the folder is
    // listed, a file system that compares names byte for byte leaves the listing the whole answer.
    bool has(const std::string& name) const {
        if (index_ && exact_) return index_->contains(name) && !dangling_.contains(name);
        return access_.exists(name);
    }

    // The entry whose base is `name`, else the first that begins with it.
    std::optional<Extended> entry_extending(std::string_view name) {
        if (!listed_) list();
        if (!index_) return std::nullopt;
        if (auto by_base = index_->first_with_base(name)) return Extended{*std::move(by_base), MatchKind::base};
        if (auto by_prefix = index_->first_with_prefix(name)) return Extended{*std::move(by_prefix), MatchKind::prefix};
        return std::nullopt;
    }

private:
    void list() {
        listed_ = true;
        std::vector<std::string> names;
        const bool read = access_.visit_entries([&](const engine::fs::EntryInfo& entry) {
            names.emplace_back(entry.name);
            if (entry.dangling) dangling_.emplace(entry.name);
        });
        // An unreadable folder leaves every rule that needs the prefix match unresolved; the rows say
        // "未找到", which is the whole report this failure gets.
        if (!read) return;
        index_.emplace(std::move(names));
        exact_ = access_.compares_names_exactly();
    }

    const engine::fs::FolderAccess access_;
    bool listed_ = false;
    std::optional<PrefixIndex> index_;
    bool exact_ = false;
    // Listed, yet naming nothing a lookup that follows links finds.
    std::unordered_set<std::string> dangling_;
};

}  // namespace

bool is_plain_entry_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/:") == std::string_view::npos;
}

RulePlan resolve_rules(const std::filesystem::path& folder, const std::vector<RenameRule>& rules) {
    RulePlan plan;
    plan.rename_pairs.reserve(rules.size());
    plan.row_records.reserve(rules.size());
    FolderEntries entries(folder);
    for (std::size_t idx = 0; idx < rules.size(); ++idx) {
        const std::string original_name = engine::text::trim(rules[idx].original);
        const std::string new_name = engine::text::trim(rules[idx].new_name);
        std::string actual_old_name = original_name;
        std::string final_new_name = new_name;
        MatchKind match = MatchKind::exact;

        bool resolved = false;
        if (is_plain_entry_name(original_name)) {
            resolved = entries.has(original_name);
            if (!resolved) {
                if (auto found = entries.entry_extending(original_name)) {
                    resolved = true;
                    actual_old_name = std::move(found->entry);
                    match = found->match;
                    // An empty new name stays empty, so the engine refuses it, rather than turning the
                    // entry into a hidden file named by its extension alone.
                    if (!new_name.empty() && engine::split_extension(new_name).second.empty()) {
                        final_new_name += engine::split_extension(actual_old_name).second;
                    }
                }
            }
        }

        if (!resolved) {
            plan.not_found.push_back({idx, original_name, new_name});
            continue;
        }
        plan.rename_pairs.push_back({std::move(actual_old_name), std::move(final_new_name)});
        plan.row_records.push_back({idx, original_name, match});
    }
    return plan;
}

std::optional<std::size_t> record_position(const RulePlan& plan, std::size_t idx) {
    const auto found = std::lower_bound(plan.row_records.begin(), plan.row_records.end(), idx,
                                        [](const RowRecord& record, std::size_t i) { return record.idx < i; });
    if (found == plan.row_records.end() || found->idx != idx) return std::nullopt;
    return static_cast<std::size_t>(found - plan.row_records.begin());
}

}  // namespace workbook
