#include "pages/numbering/random_rename.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>

#include "engine/file_system.h"
#include "engine/folder_names.h"
#include "engine/name_table.h"
#include "engine/put_back.h"
#include "engine/run_journal.h"
#include "engine/temporary_names.h"
#include "pages/numbering/numbering_rules.h"

namespace numbering {
namespace {

constexpr std::size_t progress_step = 1000;

struct Item {
    const std::string* name;
    std::array<char, 32> temp_hex;
    std::string temp_name;
    std::string destination;
};

std::string extension_for(const std::string& name, engine::TargetKind target) {
    return target == engine::TargetKind::file ? engine::split_extension(name).second : std::string();
}

void report(const engine::RunOptions& options, engine::RunPhase phase, std::size_t done, std::size_t total) {
    if (options.on_progress) options.on_progress({phase, done, total});
}

bool cancel_requested(const engine::RunOptions& options) {
    return options.cancel_requested && options.cancel_requested();
}

// Whether an entry holds `name` once every moved item is under its temporary name: a name listed at the
// start that no moved item had, or (where the listing cannot tell) one the file system finds. A link whose
// target is gone counts, since the rename onto it would fail.
class HeldAfterPhaseOne {
public:
    HeldAfterPhaseOne(const engine::FolderNames& names, const std::vector<Item*>& moved)
        : names_(names),
          moved_([&moved](std::uint32_t i) -> std::string_view { return *moved[i]->name; }, moved.size()) {
        for (std::uint32_t i = 0; i < moved.size(); ++i) moved_.insert(i);
    }

    bool operator()(const std::string& name) const {
        if (names_.is_listed(name)) return !moved_.contains(name);
        return names_.unlisted_may_exist(name) && names_.holds(name);
    }

private:
    const engine::FolderNames& names_;
    engine::NameIndex<std::function<std::string_view(std::uint32_t)>> moved_;
};

// The number name itself, else "{stem}(1){ext}", "{stem}(2){ext}", ...: the first that no entry holds.
// The items' own number names all differ, so what one item takes never blocks another's.
std::string free_candidate(const HeldAfterPhaseOne& held, const std::string& new_name) {
    if (!held(new_name)) return new_name;
    const auto [stem, ext] = engine::split_extension(new_name);
    for (std::size_t k = 1;; ++k) {
        std::string candidate = stem + "(" + std::to_string(k) + ")" + ext;
        if (!held(candidate)) return candidate;
    }
}

}  // namespace

RandomRenameCounts random_rename(const std::filesystem::path& folder, const std::vector<std::string>& shuffled,
                                 engine::TargetKind target, const engine::RunOptions& options) {
    RandomRenameCounts counts;
    engine::fs::FolderAccess access(folder);
    const engine::FolderNames names(access);
    std::vector<Item> items(shuffled.size());
    engine::TemporaryNames temporary;
    for (std::size_t i = 0; i < shuffled.size(); ++i) {
        items[i].name = &shuffled[i];
        items[i].temp_name = engine::temporary_name(temporary.draw_hex(), extension_for(shuffled[i], target));
    }
    engine::RunJournal journal(options.journal_dir, folder);
    if (journal.enabled()) {
        const std::error_code ec = journal.begin(items.size(), [&](std::size_t i) {
            return engine::PlannedItemView{*items[i].name, items[i].temp_name, {}, names.inode_of(*items[i].name)};
        });
        if (ec) {
            counts.journal_error = ec.message();
            return counts;
        }
        counts.journal_file = journal.file();
    }
    // The keys a name given back must not take: the items' own names and the numbers dealt to them. Made
    // only when an item cannot get its own name back, which no undisturbed run meets.
    std::optional<std::unordered_set<std::string>> batch_keys;
    auto in_batch = [&](std::string_view key) {
        if (!batch_keys) {
            batch_keys.emplace();
            for (const auto& item : items) {
                batch_keys->insert(engine::name_key(*item.name));
                if (!item.destination.empty()) batch_keys->insert(engine::name_key(item.destination));
            }
        }
        return batch_keys->contains(std::string(key));
    };
    auto send_back = [&](Item& item) {
        const engine::PutBack back =
            engine::put_back(access, item.temp_name, *item.name, target == engine::TargetKind::file, in_batch);
        journal.returned(static_cast<std::uint32_t>(&item - items.data()), back.name);
        if (back.left_under_temporary) ++counts.left_under_temporary;
    };

    std::vector<Item*> moved;
    std::vector<std::uint32_t> staying;
    moved.reserve(items.size());
    report(options, engine::RunPhase::moving_to_temporary, 0, items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0 && i % progress_step == 0) report(options, engine::RunPhase::moving_to_temporary, i, items.size());
        if (cancel_requested(options)) {
            for (Item* item : moved) send_back(*item);
            journal.finished(0);
            counts.cancelled = true;
            return counts;
        }
        if (access.rename_no_replace(*items[i].name, items[i].temp_name)) {
            ++counts.fail;
            staying.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        moved.push_back(&items[i]);
    }

    // Every number is dealt before the first item takes one, so the journal knows each destination.
    const HeldAfterPhaseOne held(names, moved);
    std::vector<std::pair<std::uint32_t, std::string_view>> destinations;
    destinations.reserve(moved.size());
    std::size_t counter = 1;
    for (Item* item : moved) {
        item->destination = free_candidate(
            held, number_text(counter++, true, random_number_width) + extension_for(*item->name, target));
        destinations.emplace_back(static_cast<std::uint32_t>(item - items.data()), item->destination);
    }
    journal.final_pass_begins(staying, destinations);

    report(options, engine::RunPhase::moving_to_final, 0, moved.size());
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (i != 0 && i % progress_step == 0) report(options, engine::RunPhase::moving_to_final, i, moved.size());
        Item& item = *moved[i];
        // A failed rename still uses up its number, so later items keep the numbers they were dealt; the
        // item goes back to its own name rather than staying hidden.
        if (access.rename_no_replace(item.temp_name, item.destination)) {
            ++counts.fail;
            send_back(item);
        } else {
            ++counts.ok;
        }
    }
    report(options, engine::RunPhase::moving_to_final, moved.size(), moved.size());
    journal.finished(static_cast<std::uint32_t>(counts.ok));
    return counts;
}

}  // namespace numbering
