#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/name_rules.h"
#include "engine/name_table.h"
#include "engine/put_back.h"
#include "engine/rename_work.h"
#include "engine/run_journal.h"
#include "engine/temporary_names.h"

namespace engine::run {
namespace {

constexpr std::size_t progress_step = 1000;

// The keys a put-back name must not take: current and final names of the batch's items. Built only when
// an item cannot get its own name back, which no undisturbed batch meets.
class BatchKeys {
public:
    explicit BatchKeys(const std::vector<WorkItem>& items) : items_(items) {}

    bool contains(std::string_view key) {
        if (!keys_) {
            keys_.emplace(KeyAt{&items_}, 2 * items_.size());
            for (std::uint32_t i = 0; i < 2 * items_.size(); ++i) keys_->insert(i);
        }
        return keys_->contains(key);
    }

private:
    // Position 2i is the current name of item i, 2i + 1 its final name.
    struct KeyAt {
        const std::vector<WorkItem>* items;
        std::string_view operator()(std::uint32_t i) const {
            const WorkItem& w = (*items)[i / 2];
            return i % 2 == 0 ? std::string_view(w.old_key()) : std::string_view(w.key);
        }
    };

    const std::vector<WorkItem>& items_;
    std::optional<NameIndex<KeyAt>> keys_;
};

// The items that reached their temporary names, in order, and those of them that left it again for their
// own (or another free) name without reaching the final one.
struct Moves {
    std::vector<WorkItem*> moved;
    std::unordered_map<const WorkItem*, PutBack> returned;
};

// What every move needs besides the run: the items' journal and the keys a put-back name must avoid.
struct MoveContext {
    Run& run;
    const std::vector<WorkItem>& items;
    RunJournal& journal;
    BatchKeys batch_keys;

    std::uint32_t index_of(const WorkItem& w) const { return static_cast<std::uint32_t>(&w - items.data()); }

    // Sends an item from its temporary name back home (or as near as it can), and journals where it went
    // unless that is its own name.
    PutBack return_item(const WorkItem& w) {
        PutBack back = put_back(run.folder, w.temp_name(), *w.old_name, w.src_is_file,
                                [&](std::string_view key) { return batch_keys.contains(key); });
        if (!back.note.empty()) journal.returned(index_of(w), back.name);
        return back;
    }
};

// Every item leaves its name for its temporary one; returns false when the caller cancelled, after
// putting back the items that had moved.
bool temporary_pass(MoveContext& context, std::vector<WorkItem>& items, Moves& moves,
                    std::vector<const WorkItem*>& stayed) {
    Run& run = context.run;
    moves.moved.reserve(items.size());
    run.report(RunPhase::moving_to_temporary, 0, items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0 && i % progress_step == 0) run.report(RunPhase::moving_to_temporary, i, items.size());
        if (run.cancel_requested()) {
            for (const WorkItem* w : moves.moved) {
                const PutBack back = context.return_item(*w);
                if (!back.note.empty()) run.fail(pair_line(*w->old_name, w->name, "取消后未能恢复原名称" + back.note));
            }
            context.journal.finished(0);
            return false;
        }
        WorkItem& w = items[i];
        // A temporary name found taken was made by someone on purpose: 122 random bits do not repeat.
        if (const auto ec = run.folder.rename_no_replace(*w.old_name, w.temp_name())) {
            run.fail(pair_line(*w.old_name, w.name, "临时改名失败：" + ec.message()));
            stayed.push_back(&w);
            continue;
        }
        moves.moved.push_back(&w);
    }
    return true;
}

// A name is held by an item that could not leave it, and by an item put back under it. On a file system
// that compares names exactly the name itself is held; elsewhere every spelling of its key.
std::string held_form(const Run& run, const std::string& name, const std::string& key) {
    return run.names.compares_exactly() ? name : key;
}

// Before any final rename: an item whose final name stays held goes back to its own name, which may hold
// the final name of another, to a fixed point. No item has taken its final name yet, so every item can
// still go home.
void release_held_names(MoveContext& context, const std::vector<const WorkItem*>& stayed, Moves& moves) {
    Run& run = context.run;
    std::vector<std::string> pending;
    for (const WorkItem* w : stayed) {
        if (run.folder.holds(*w->old_name)) pending.push_back(held_form(run, *w->old_name, w->old_key()));
    }
    if (pending.empty()) return;
    std::unordered_map<std::string, WorkItem*> by_final;
    by_final.reserve(moves.moved.size());
    for (WorkItem* w : moves.moved) by_final.emplace(held_form(run, w->name, w->key), w);
    while (!pending.empty()) {
        const std::string name = std::move(pending.back());
        pending.pop_back();
        const auto it = by_final.find(name);
        if (it == by_final.end() || moves.returned.contains(it->second)) continue;
        const PutBack& back = moves.returned.emplace(it->second, context.return_item(*it->second)).first->second;
        if (!back.left_under_temporary) pending.push_back(held_form(run, back.name, name_key(back.name)));
    }
    for (const WorkItem* w : moves.moved) {
        const auto it = moves.returned.find(w);
        if (it != moves.returned.end()) run.fail(pair_line(*w->old_name, w->name, "目标已存在" + it->second.note));
    }
}

void final_pass(MoveContext& context, Moves& moves) {
    Run& run = context.run;
    const std::size_t total = moves.moved.size();
    run.report(RunPhase::moving_to_final, 0, total);
    run.result.applied_pairs.reserve(total - moves.returned.size());
    for (std::size_t i = 0; i < total; ++i) {
        if (i != 0 && i % progress_step == 0) run.report(RunPhase::moving_to_final, i, total);
        WorkItem& w = *moves.moved[i];
        if (moves.returned.contains(&w)) continue;
        if (const auto ec = run.folder.rename_no_replace(w.temp_name(), w.name)) {
            const PutBack back = context.return_item(w);
            // Journaled even when it found its own name: the journal must not place it at its final name.
            if (back.note.empty()) context.journal.returned(context.index_of(w), back.name);
            run.fail(pair_line(*w.old_name, w.name, "最终改名失败：" + ec.message() + back.note));
            continue;
        }
        ++run.result.ok;
        run.result.applied_pairs.emplace_back(*w.old_name, std::move(w.name));
    }
    run.report(RunPhase::moving_to_final, total, total);
}

// The items that stay out of the final pass: those that never left their names, and those sent back.
std::vector<std::uint32_t> staying_items(const MoveContext& context, const std::vector<const WorkItem*>& stayed,
                                         const Moves& moves) {
    std::vector<std::uint32_t> staying;
    for (const WorkItem* w : stayed) staying.push_back(context.index_of(*w));
    for (const auto& [w, back] : moves.returned) staying.push_back(context.index_of(*w));
    std::sort(staying.begin(), staying.end());
    return staying;
}

// Without a plan on disk nothing may move: every item fails, untouched.
void refuse_all(Run& run, const std::vector<WorkItem>& items, const std::error_code& ec) {
    for (const auto& w : items) run.fail(pair_line(*w.old_name, w.name, "无法写入恢复日志：" + ec.message()));
}

}  // namespace

bool move_items(Run& run, std::vector<WorkItem>& items) {
    TemporaryNames temporary;
    for (auto& w : items) w.temp_hex = temporary.draw_hex();
    RunJournal journal(run.options.journal_dir, run.folder_path);
    if (journal.enabled()) {
        std::string temp_name;
        const std::error_code ec = journal.begin(items.size(), [&](std::size_t i) {
            temp_name = items[i].temp_name();
            return PlannedItemView{*items[i].old_name, temp_name, items[i].name,
                                   run.names.inode_of(std::string(items[i].spelling))};
        });
        if (ec) {
            refuse_all(run, items, ec);
            return true;
        }
        run.result.journal_file = journal.file();
    }
    MoveContext context{run, items, journal, BatchKeys(items)};
    Moves moves;
    std::vector<const WorkItem*> stayed;
    if (!temporary_pass(context, items, moves, stayed)) return false;
    release_held_names(context, stayed, moves);
    journal.final_pass_begins(staying_items(context, stayed, moves));
    final_pass(context, moves);
    journal.finished(static_cast<std::uint32_t>(run.result.ok));
    return true;
}

}  // namespace engine::run
