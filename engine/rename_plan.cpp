#include <unordered_map>
#include <unordered_set>

#include "engine/name_rules.h"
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
            ++by_spelling_[*w.spelling].still_moving;
            ++by_key_[w.old_key].still_moving;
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
        for (Vacaters* v : {&by_spelling_.at(*w.spelling), &by_key_.at(w.old_key)}) {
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
    VacatedNames vacated(items);
    std::vector<WorkItem*> newly_blocked;
    auto block = [&](WorkItem& w) {
        if (w.blocked) return;
        w.blocked = true;
        newly_blocked.push_back(&w);
    };
    for (auto& w : items) {
        if (!run.names.holds(w.new_name)) continue;
        if (Vacaters* v = vacated.of(run.names, w.new_name, w.new_key)) {
            v->waiting.push_back(&w);
        } else {
            block(w);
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
        if (w.blocked) run.fail(pair_line(*w.old_name, w.new_name, "目标已存在"));
    }
    std::erase_if(items, [](const WorkItem& w) { return w.blocked; });
}

void final_name_pass(const Run& run, std::vector<WorkItem>& items, ConflictMode mode, AutoSuffixMode form) {
    if (mode == ConflictMode::strict) {
        for (auto& w : items) {
            w.final_name = std::move(w.new_name);
            w.final_key = std::move(w.new_key);
        }
        return;
    }
    VacatedNames vacated(items);
    std::unordered_set<std::string_view> reserved;
    reserved.reserve(items.size());
    auto occupied = [&](const std::string& name, const std::string& key) {
        return reserved.contains(key) || (run.names.holds(name) && !vacated.of(run.names, name, key));
    };
    for (auto& w : items) {
        if (!occupied(w.new_name, w.new_key)) {
            w.final_name = std::move(w.new_name);
            w.final_key = std::move(w.new_key);
        } else {
            // Base and extension always come from the new name itself, so numbers never stack up.
            const auto [base, ext] = split_extension(w.new_name);
            for (int idx = 1;; ++idx) {
                w.final_name = suffixed(base, ext, idx, form);
                w.final_key = name_key(w.final_name);
                if (!occupied(w.final_name, w.final_key)) break;
            }
        }
        reserved.insert(w.final_key);
    }
}

}  // namespace engine::run
