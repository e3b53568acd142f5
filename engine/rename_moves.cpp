#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/name_rules.h"
#include "engine/put_back.h"
#include "engine/rename_work.h"
#include "engine/temporary_names.h"

namespace engine::run {
namespace {

constexpr std::size_t progress_step = 1000;

struct Moved {
    WorkItem* item;
    // Set once the item has left its temporary name again without reaching its final name.
    std::optional<PutBack> returned;
};

// The keys a put-back name must not take: current and final names of the batch's items. Built only when
// an item cannot get its own name back, which no undisturbed batch meets.
class BatchKeys {
public:
    explicit BatchKeys(const std::vector<WorkItem>& items) : items_(items) {}

    bool contains(std::string_view key) {
        if (!keys_) {
            keys_.emplace();
            keys_->reserve(2 * items_.size());
            for (const auto& w : items_) {
                keys_->insert(w.old_key);
                keys_->insert(w.final_key);
            }
        }
        return keys_->contains(key);
    }

private:
    const std::vector<WorkItem>& items_;
    std::optional<std::unordered_set<std::string_view>> keys_;
};

PutBack return_item(Run& run, const WorkItem& w, BatchKeys& batch_keys) {
    return put_back(run.folder, w.temp_name, *w.old_name, w.src_is_file,
                    [&](std::string_view key) { return batch_keys.contains(key); });
}

// Every item leaves its name for its temporary one; returns the items that moved, in order, or nothing
// when the caller cancelled (the items that had moved are then put back).
std::optional<std::vector<Moved>> temporary_pass(Run& run, std::vector<WorkItem>& items,
                                                 std::vector<const WorkItem*>& stayed, BatchKeys& batch_keys) {
    std::vector<Moved> moved;
    moved.reserve(items.size());
    run.report(RunPhase::moving_to_temporary, 0, items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0 && i % progress_step == 0) run.report(RunPhase::moving_to_temporary, i, items.size());
        if (run.cancel_requested()) {
            for (auto& m : moved) {
                const PutBack back = return_item(run, *m.item, batch_keys);
                if (!back.note.empty()) {
                    run.fail(pair_line(*m.item->old_name, m.item->final_name, "取消后未能恢复原名称" + back.note));
                }
            }
            return std::nullopt;
        }
        WorkItem& w = items[i];
        // A temporary name found taken was made by someone on purpose: 122 random bits do not repeat.
        if (const auto ec = run.folder.rename_no_replace(*w.old_name, w.temp_name)) {
            run.fail(pair_line(*w.old_name, w.final_name, "临时改名失败：" + ec.message()));
            stayed.push_back(&w);
            continue;
        }
        moved.push_back({&w, std::nullopt});
    }
    return moved;
}

// A name is held by an item that could not leave it, and by an item put back under it. On a file system
// that compares names exactly the name itself is held; elsewhere every spelling of its key.
class HeldNames {
public:
    explicit HeldNames(bool exact) : exact_(exact) {}

    std::string form(const std::string& name, const std::string& key) const { return exact_ ? name : key; }
    std::string form(const std::string& name) const { return exact_ ? name : name_key(name); }

private:
    bool exact_;
};

// Before any final rename: an item whose final name stays held goes back to its own name, which may hold
// the final name of another, to a fixed point. Nothing has taken a final name yet, so every item can
// still return home.
void release_held_names(Run& run, const std::vector<const WorkItem*>& stayed, std::vector<Moved>& moved,
                        BatchKeys& batch_keys) {
    const HeldNames held(run.names.compares_exactly());
    std::vector<std::string> pending;
    for (const WorkItem* w : stayed) {
        if (run.folder.holds(*w->old_name)) pending.push_back(held.form(*w->old_name, w->old_key));
    }
    if (pending.empty()) return;
    std::unordered_map<std::string, Moved*> by_final;
    by_final.reserve(moved.size());
    for (auto& m : moved) by_final.emplace(held.form(m.item->final_name, m.item->final_key), &m);
    while (!pending.empty()) {
        const std::string name = std::move(pending.back());
        pending.pop_back();
        const auto it = by_final.find(name);
        if (it == by_final.end() || it->second->returned) continue;
        Moved& m = *it->second;
        m.returned = return_item(run, *m.item, batch_keys);
        if (!m.returned->left_under_temporary) pending.push_back(held.form(m.returned->name));
    }
    for (const auto& m : moved) {
        if (m.returned) run.fail(pair_line(*m.item->old_name, m.item->final_name, "目标已存在" + m.returned->note));
    }
}

void final_pass(Run& run, std::vector<Moved>& moved, BatchKeys& batch_keys) {
    run.report(RunPhase::moving_to_final, 0, moved.size());
    run.result.applied_pairs.reserve(moved.size());
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (i != 0 && i % progress_step == 0) run.report(RunPhase::moving_to_final, i, moved.size());
        Moved& m = moved[i];
        if (m.returned) continue;
        WorkItem& w = *m.item;
        if (const auto ec = run.folder.rename_no_replace(w.temp_name, w.final_name)) {
            const PutBack back = return_item(run, w, batch_keys);
            run.fail(pair_line(*w.old_name, w.final_name, "最终改名失败：" + ec.message() + back.note));
            continue;
        }
        ++run.result.ok;
        run.result.applied_pairs.emplace_back(*w.old_name, w.final_name);
    }
    run.report(RunPhase::moving_to_final, moved.size(), moved.size());
}

}  // namespace

bool move_items(Run& run, std::vector<WorkItem>& items) {
    TemporaryNames temporary;
    for (auto& w : items) w.temp_name = temporary.draw(w.src_is_file ? split_extension(*w.old_name).second : "");
    BatchKeys batch_keys(items);
    std::vector<const WorkItem*> stayed;
    std::optional<std::vector<Moved>> moved = temporary_pass(run, items, stayed, batch_keys);
    if (!moved) return false;
    release_held_names(run, stayed, *moved, batch_keys);
    final_pass(run, *moved, batch_keys);
    return true;
}

}  // namespace engine::run
