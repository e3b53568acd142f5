#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/name_rules.h"
#include "engine/name_table.h"
#include "engine/rename_work.h"

namespace engine::run {
namespace {

// The items that vacate one name, and the items whose new name it is.
struct Vacaters {
    int still_moving = 0;
    std::vector<WorkItem*> waiting;
};

// Which names the moving items vacate. A listed name is vacated only by an item the folder spells that
// way; a name that is not listed by an item whose spelling has the same key (a case-insensitive file
// system found the item under another spelling, or the new name differs from it in case only).
class VacatedNames {
public:
    explicit VacatedNames(std::vector<WorkItem>& items) {
        by_spelling_.reserve(items.size());
        by_key_.reserve(items.size());
        for (auto& w : items) {
            ++by_spelling_[w.spelling].still_moving;
            ++by_key_[w.old_key()].still_moving;
        }
    }

    // The vacaters of `name`, or null when no item vacates it.
    Vacaters* of(const FolderNames& names, const std::string& name, const std::string& key) {
        auto& index = names.is_listed(name) ? by_spelling_ : by_key_;
        const auto it = index.find(names.is_listed(name) ? std::string_view(name) : std::string_view(key));
        return it == index.end() ? nullptr : &it->second;
    }

    // Drops a blocked item from the vacaters of its names; returns the names nobody vacates any more.
    template <typename OnAbandoned>
    void stop_moving(const WorkItem& w, OnAbandoned on_abandoned) {
        for (Vacaters* v : {&by_spelling_.at(w.spelling), &by_key_.at(w.old_key())}) {
            if (--v->still_moving == 0) on_abandoned(*v);
        }
    }

private:
    std::unordered_map<std::string_view, Vacaters> by_spelling_;
    std::unordered_map<std::string_view, Vacaters> by_key_;
};

std::string suffixed(const std::string& base, const std::string& ext, int idx, AutoSuffixMode form) {
    const std::string number = std::to_string(idx);
    return form == AutoSuffixMode::space_paren ? base + " (" + number + ")" + ext : base + "(" + number + ")" + ext;
}

}  // namespace

void existing_target_pass(Run& run, std::vector<WorkItem>& items) {
    std::vector<WorkItem*> bound_for_held_names;
    for (auto& w : items) {
        if (run.names.holds(w.name)) bound_for_held_names.push_back(&w);
    }
    // Most batches give only free names: nothing to block, and no index of vacated names to build.
    if (bound_for_held_names.empty()) return;
    VacatedNames vacated(items);
    std::vector<WorkItem*> newly_blocked;
    auto block = [&](WorkItem& w) {
        if (w.blocked) return;
        w.blocked = true;
        newly_blocked.push_back(&w);
    };
    for (WorkItem* w : bound_for_held_names) {
        if (Vacaters* v = vacated.of(run.names, w->name, w->key)) {
            v->waiting.push_back(w);
        } else {
            block(*w);
        }
    }
    // A blocked item keeps its name, which blocks every item waiting for that name in turn.
    while (!newly_blocked.empty()) {
        WorkItem* w = newly_blocked.back();
        newly_blocked.pop_back();
        vacated.stop_moving(*w, [&](Vacaters& v) {
            for (WorkItem* waiting : v.waiting) block(*waiting);
        });
    }
    for (const auto& w : items) {
        if (w.blocked) run.fail(pair_line(*w.old_name, w.name, "目标已存在"));
    }
    std::erase_if(items, [](const WorkItem& w) { return w.blocked; });
}

void final_name_pass(const Run& run, std::vector<WorkItem>& items, AutoSuffixMode form) {
    // Built at the first name found held: most batches give only free names.
    std::optional<VacatedNames> vacated;
    NameIndex reserved([&](std::uint32_t i) -> std::string_view { return items[i].key; }, items.size());
    auto occupied = [&](const std::string& name, const std::string& key) {
        if (reserved.contains(key)) return true;
        if (!run.names.holds(name)) return false;
        if (!vacated) vacated.emplace(items);
        return !vacated->of(run.names, name, key);
    };
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        WorkItem& w = items[i];
        if (occupied(w.name, w.key)) {
            // Base and extension always come from the new name itself, so numbers never stack up.
            const auto [base, ext] = split_extension(w.name);
            for (int idx = 1;; ++idx) {
                w.name = suffixed(base, ext, idx, form);
                w.key = name_key(w.name);
                if (!occupied(w.name, w.key)) break;
            }
        }
        reserved.insert(i);
    }
}

}  // namespace engine::run
