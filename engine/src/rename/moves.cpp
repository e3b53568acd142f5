#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/names/name_rules.h"
#include "engine/names/temporary_names.h"
#include "engine/text/unicode_text.h"
#include "journal/run_journal.h"
#include "names/name_table.h"
#include "rename/moves.h"
#include "rename/number_dealing.h"
#include "rename/put_back.h"
#include "rename/temporary_ids.h"

namespace engine::run {
namespace {

// The keys a put-back name must not take: current and final names of the batch's items. Built only when
// an item cannot get its own name back, which no undisturbed batch meets.
class BatchKeys {
public:
    BatchKeys(Run& run, const std::vector<WorkItem>& items) : run_(run), items_(items) {}

    bool contains(std::string_view key) {
        if (!keys_) {
            for (const WorkItem& w : items_) run_.old_key(w);
            keys_.emplace(KeyAt{&run_, &items_}, 2 * items_.size());
            for (std::uint32_t i = 0; i < 2 * items_.size(); ++i) keys_->insert(i);
        }
        return keys_->contains(key);
    }

private:
    // Position 2i is the current name of item i, 2i + 1 its final name.
    struct KeyAt {
        Run* run;
        const std::vector<WorkItem>* items;
        std::string_view operator()(std::uint32_t i) const {
            const WorkItem& w = (*items)[i / 2];
            return i % 2 == 0 ? std::string_view(run->old_key(w)) : w.key;
        }
    };

    Run& run_;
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

    // Sends an item from its temporary name back home (or as near as it can: a surfacing item never goes
    // back under the temporary name it came from), and journals where it went unless that is its home.
    PutBack return_item(const WorkItem& w) {
        const std::string home = w.surfacing ? std::string() : *w.old_name;
        const std::string& stem = w.surfacing ? run.pairs[w.pair].new_name : *w.old_name;
        PutBack back = put_back(run.folder, w.temp_name(), home, stem, w.src_is_file,
                                [&](std::string_view key) { return batch_keys.contains(key); });
        if (back.rest != Rest::old_name) journal.returned(index_of(w), back.name);
        return back;
    }

    // Fails an item that went back instead of reaching its final name, resting where it went.
    void fail_returned(const WorkItem& w, Reason reason, const PutBack& back, fs::StoredError error = {}) {
        run.fail(w.pair, reason, error, back.rest, back.rest == Rest::old_name ? std::string() : back.name);
    }
};

// Every item leaves its name for its temporary one; returns false when the caller cancelled, after
// putting back the items that had moved.
bool temporary_pass(MoveContext& context, std::vector<WorkItem>& items, Moves& moves,
                    std::vector<const WorkItem*>& stayed) {
    Run& run = context.run;
    moves.moved.reserve(items.size());
    std::string temp_name;
    run.report(RunPhase::moving_to_temporary, 0, items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0 && i % Run::items_per_report == 0) run.report(RunPhase::moving_to_temporary, i, items.size());
        if (run.cancel_requested()) {
            for (const WorkItem* w : moves.moved) {
                const PutBack back = context.return_item(*w);
                if (back.rest != Rest::old_name) context.fail_returned(*w, Reason::cancelled, back);
            }
            return false;
        }
        WorkItem& w = items[i];
        // A temporary name found taken was made by someone on purpose: 122 random bits do not repeat.
        w.temp_name_into(temp_name);
        if (const auto ec = run.folder.rename_no_replace(*w.old_name, temp_name)) {
            run.fail(w.pair, Reason::temporary_move_failed, fs::store_error(ec));
            stayed.push_back(&w);
            continue;
        }
        moves.moved.push_back(&w);
    }
    return true;
}

// A name is held by an item that could not leave it, and by an item put back under it. On a file system
// that compares names exactly the name itself is held; elsewhere every spelling of its key.
std::string held_form(const Run& run, std::string_view name, std::string_view key) {
    return std::string(run.names.compares_exactly() ? name : key);
}

// Before any final rename: an item whose final name stays held goes back to its own name, which may hold
// the final name of another, to a fixed point. No item has taken its final name yet, so every item can
// still go home.
void release_held_names(MoveContext& context, const std::vector<const WorkItem*>& stayed, Moves& moves) {
    Run& run = context.run;
    std::vector<std::string> pending;
    for (const WorkItem* w : stayed) {
        if (run.folder.holds(*w->old_name)) pending.push_back(held_form(run, *w->old_name, run.old_key(*w)));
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
        if (back.rest != Rest::temporary_name) pending.push_back(held_form(run, back.name, name_key(back.name)));
    }
    for (const WorkItem* w : moves.moved) {
        const auto it = moves.returned.find(w);
        if (it != moves.returned.end()) context.fail_returned(*w, Reason::target_exists, it->second);
    }
}

void final_pass(MoveContext& context, Moves& moves) {
    Run& run = context.run;
    const std::size_t total = moves.moved.size();
    std::string temp_name;
    std::string final_name;
    run.report(RunPhase::moving_to_final, 0, total);
    for (std::size_t i = 0; i < total; ++i) {
        if (i != 0 && i % Run::items_per_report == 0) run.report(RunPhase::moving_to_final, i, total);
        WorkItem& w = *moves.moved[i];
        if (moves.returned.contains(&w)) continue;
        w.temp_name_into(temp_name);
        final_name.assign(w.name);
        if (const auto ec = run.folder.rename_no_replace(temp_name, final_name)) {
            const PutBack back = context.return_item(w);
            // Journaled even when it found its home: the journal must not place it at its final name.
            if (back.rest == Rest::old_name) context.journal.returned(context.index_of(w), back.name);
            context.fail_returned(w, Reason::final_move_failed, back, fs::store_error(ec));
            continue;
        }
        if (w.numbered) {
            run.fail(w.pair, Reason::target_exists, {}, Rest::other_name, std::string(w.name));
        } else {
            run.succeed(w.pair);
        }
    }
    run.report(RunPhase::moving_to_final, total, total);
}

// Once the journal cannot be written, no item may take its final name: every moved item goes back.
void stop_for_journal(MoveContext& context, Moves& moves) {
    const fs::StoredError error = fs::store_error(context.journal.error());
    for (const WorkItem* w : moves.moved) {
        const auto it = moves.returned.find(w);
        if (it != moves.returned.end()) continue;
        context.fail_returned(*w, Reason::journal_unwritable, context.return_item(*w), error);
    }
}

// The items that stay out of the final pass: those that never left their names, and those sent back.
std::vector<std::uint32_t> staying_items(const MoveContext& context, const std::vector<const WorkItem*>& stayed,
                                         const Moves& moves) {
    std::vector<std::uint32_t> staying;
    staying.reserve(stayed.size() + moves.returned.size());
    for (const WorkItem* w : stayed) staying.push_back(context.index_of(*w));
    for (const auto& [w, back] : moves.returned) staying.push_back(context.index_of(*w));
    std::sort(staying.begin(), staying.end());
    return staying;
}

// Without a plan on disk nothing may move: every item fails, untouched.
void refuse_all(Run& run, const std::vector<WorkItem>& items, const std::error_code& ec) {
    for (const auto& w : items) run.fail(w.pair, Reason::journal_unwritable, fs::store_error(ec));
}

// Whether an entry of the run is left under a temporary name: one of its own, or, when it takes back an
// earlier run, one it found an item under and could not move it from.
bool leaves_something_hidden(const Run& run) {
    for (std::uint32_t i = 0; i < run.result.items.size(); ++i) {
        const ItemRecord& r = run.result.items[i];
        if (r.rest == Rest::temporary_name) return true;
        if (r.rest == Rest::old_name && !run.policy.surfacing.empty() && run.policy.surfacing[i]) return true;
    }
    return false;
}

std::vector<journal::Failure> journal_failures(const Run& run) {
    std::vector<journal::Failure> failures;
    failures.reserve(run.result.failures.size());
    for (const std::uint32_t i : run.result.failures) {
        const ItemRecord& r = run.result.items[i];
        failures.push_back({static_cast<std::uint8_t>(r.reason), static_cast<std::uint8_t>(r.rest), r.error,
                            run.pairs[i].old_name, final_name_of(run.pairs, run.result, i),
                            r.rest_text != 0 ? run.result.texts[r.rest_text - 1] : std::string()});
    }
    return failures;
}

void end_journal(Run& run, RunJournal& journal) {
    journal.end(journal_failures(run),
                {static_cast<std::uint32_t>(run.result.ok), static_cast<std::uint32_t>(run.result.fail)},
                !leaves_something_hidden(run));
    if (journal.error()) run.result.journal_error = journal.error();
}

}  // namespace

bool move_items(Run& run, std::vector<WorkItem>& items) {
    TemporaryIds temporary;
    for (auto& w : items) w.temp_id = temporary.draw();
    RunJournal journal(run.options.journal_dir, run.folder_path, run.policy.kind, run.policy.takes_back);
    if (journal.enabled()) {
        const std::error_code ec = journal.begin(items.size(), [&](std::size_t i) {
            const WorkItem& w = items[i];
            return journal::ItemView{*w.old_name, w.temp_id, w.temp_suffix, w.name, run.inode(w)};
        });
        if (ec) {
            refuse_all(run, items, ec);
            run.result.journal_error = ec;
            return true;
        }
        run.result.journal_file = journal.file();
    }
    MoveContext context{run, items, journal, BatchKeys(run, items)};
    Moves moves;
    std::vector<const WorkItem*> stayed;
    const bool went_on = temporary_pass(context, items, moves, stayed);
    if (went_on) {
        std::vector<std::pair<std::uint32_t, std::string_view>> dealt;
        if (run.policy.dealt) {
            dealt = deal_numbers(run, items, moves.moved);
        } else {
            release_held_names(context, stayed, moves);
        }
        journal.final_pass_begins(staying_items(context, stayed, moves), dealt);
        if (journal.error()) {
            stop_for_journal(context, moves);
        } else {
            final_pass(context, moves);
        }
    }
    end_journal(run, journal);
    return went_on;
}

}  // namespace engine::run
