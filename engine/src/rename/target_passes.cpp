#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/names/name_rules.h"
#include "names/name_table.h"
#include "rename/target_passes.h"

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
    VacatedNames(Run& run, std::vector<WorkItem>& items) : run_(run) {
        by_spelling_.reserve(items.size());
        by_key_.reserve(items.size());
        for (auto& w : items) {
            ++by_spelling_[run.spelling(w)].still_moving;
            ++by_key_[run.old_key(w)].still_moving;
        }
    }

    Vacaters* by_spelling(std::string_view name) { return find(by_spelling_, name); }
    Vacaters* by_key(std::string_view key) { return find(by_key_, key); }

    // Drops a blocked item from the vacaters of its names, and hands over each group it leaves empty.
    template <typename OnAbandoned>
    void stop_moving(const WorkItem& w, OnAbandoned on_abandoned) {
        for (Vacaters* v : {&by_spelling_.at(run_.spelling(w)), &by_key_.at(run_.old_key(w))}) {
            if (--v->still_moving == 0) on_abandoned(*v);
        }
    }

private:
    using Index = std::unordered_map<std::string_view, Vacaters>;
    static Vacaters* find(Index& index, std::string_view name) {
        const auto it = index.find(name);
        return it == index.end() ? nullptr : &it->second;
    }

    Run& run_;
    Index by_spelling_;
    Index by_key_;
};

// Whether a new name is held, and by what: an entry that stays, or entries of moving items (its
// vacaters). The index of vacated names is built only when some name turns out to be held, which most
// batches never meet.
class Targets {
public:
    Targets(Run& run, std::vector<WorkItem>& items) : run_(run), names_(run.names), items_(items) {}

    struct Holder {
        bool held;
        Vacaters* vacaters;  // null: held by an entry outside the moving items
    };

    Holder of(std::string_view name, std::string_view key) {
        if (names_.is_listed(name)) return {true, vacated().by_spelling(name)};
        if (!names_.unlisted_may_exist(name)) return {false, nullptr};
        // Asked before any lookup: looking up a moving item under another spelling would leave a
        // case-insensitive FUSE file system's kernel cache an alias that outlives the item's move and
        // makes its final name look taken.
        if (Vacaters* v = vacated().by_key(key)) return {true, v};
        return {names_.holds(name), nullptr};
    }

    VacatedNames& vacated() {
        if (!vacated_) vacated_.emplace(run_, items_);
        return *vacated_;
    }

private:
    Run& run_;
    const FolderNames& names_;
    std::vector<WorkItem>& items_;
    std::optional<VacatedNames> vacated_;
};

std::string suffixed(const std::string& base, const std::string& ext, int idx, AutoSuffixMode form) {
    const std::string number = std::to_string(idx);
    return form == AutoSuffixMode::space_paren ? base + " (" + number + ")" + ext : base + "(" + number + ")" + ext;
}

// The base and extension the numbered forms of a name keep. A surfacing item is numbered as an item put
// back is (see put_back.h): a folder's name stays whole.
std::pair<std::string, std::string> numbered_parts(const WorkItem& w) {
    if (w.numbered && !w.src_is_file) return {std::string(w.name), ""};
    return split_extension(w.name);
}

}  // namespace

void existing_target_pass(Run& run, std::vector<WorkItem>& items) {
    Targets targets(run, items);
    std::vector<WorkItem*> newly_blocked;
    // A surfacing item still leaves its current name, so it takes a numbered form and blocks no one.
    auto block = [&](WorkItem& w) {
        if (w.surfacing) {
            w.numbered = true;
            return;
        }
        if (w.blocked) return;
        w.blocked = true;
        newly_blocked.push_back(&w);
    };
    for (auto& w : items) {
        const Targets::Holder holder = targets.of(w.name, w.key);
        if (!holder.held) continue;
        if (holder.vacaters) {
            holder.vacaters->waiting.push_back(&w);
        } else {
            block(w);
        }
    }
    if (newly_blocked.empty()) return;
    // A blocked item keeps its name, which blocks every item waiting for that name in turn.
    while (!newly_blocked.empty()) {
        WorkItem* w = newly_blocked.back();
        newly_blocked.pop_back();
        targets.vacated().stop_moving(*w, [&](Vacaters& v) {
            for (WorkItem* waiting : v.waiting) block(*waiting);
        });
    }
    for (const auto& w : items) {
        if (w.blocked) run.fail(w.pair, Reason::target_exists);
    }
    std::erase_if(items, [](const WorkItem& w) { return w.blocked; });
}

void final_name_pass(Run& run, std::vector<WorkItem>& items, ConflictMode mode, AutoSuffixMode form) {
    const bool numbers_all = mode == ConflictMode::auto_suffix;
    if (!numbers_all && std::none_of(items.begin(), items.end(), [](const WorkItem& w) { return w.numbered; })) return;
    Targets targets(run, items);
    // With `auto_suffix` earlier items come first; in `strict` mode every item that keeps its exact name
    // does, and the numbered ones take what is left.
    NameIndex reserved([&](std::uint32_t i) -> std::string_view { return items[i].key; }, items.size());
    if (!numbers_all) {
        for (std::uint32_t i = 0; i < items.size(); ++i) {
            if (!items[i].numbered) reserved.insert(i);
        }
    }
    auto occupied = [&](std::string_view name, std::string_view key) {
        if (reserved.contains(key)) return true;
        const Targets::Holder holder = targets.of(name, key);
        return holder.held && !holder.vacaters;
    };
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        WorkItem& w = items[i];
        if (!numbers_all && !w.numbered) continue;
        if (w.numbered || occupied(w.name, w.key)) {
            // Base and extension always come from the new name itself, so numbers never stack up.
            const auto [base, ext] = numbered_parts(w);
            const AutoSuffixMode numbered_form = w.numbered ? AutoSuffixMode::space_paren : form;
            for (int idx = 1;; ++idx) {
                const std::string candidate = suffixed(base, ext, idx, numbered_form);
                const std::string key = name_key(candidate);
                if (occupied(candidate, key)) continue;
                run.name_item(w, candidate);
                break;
            }
            // A numbered surfacing item still reports the name it was to get back; where it went is its rest.
            if (!w.numbered) run.set_final_text(w.pair, w.name);
        }
        reserved.insert(i);
    }
}

}  // namespace engine::run
