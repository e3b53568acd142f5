#include "rename/number_dealing.h"

#include <cstdint>
#include <functional>

#include "engine/names/name_rules.h"
#include "engine/rename/dealt_numbering.h"
#include "listing/folder_names.h"
#include "names/name_table.h"

namespace engine::run {
namespace {

std::string number_name(std::size_t number, std::string_view extension) {
    std::string digits = std::to_string(number);
    if (digits.size() < dealt_number_width) digits.insert(0, dealt_number_width - digits.size(), '0');
    return digits.append(extension);
}

// Whether an entry holds `name` once every moved item is under its temporary name: a name listed at the
// start that no moved item had, or (where the listing cannot tell) one the file system finds. A link whose
// target is gone counts, since the rename onto it would fail.
class HeldAfterMoving {
public:
    HeldAfterMoving(const Run& run, const std::vector<WorkItem*>& moved)
        : names_(run.names),
          moved_([&run, &moved](std::uint32_t i) -> std::string_view { return run.spelling(*moved[i]); },
                 moved.size()) {
        for (std::uint32_t i = 0; i < moved.size(); ++i) moved_.insert(i);
    }

    bool operator()(const std::string& name) const {
        if (names_.is_listed(name)) return !moved_.contains(name);
        return names_.unlisted_may_exist(name) && names_.holds(name);
    }

private:
    const FolderNames& names_;
    NameIndex<std::function<std::string_view(std::uint32_t)>> moved_;
};

// The number name itself, else "{stem}(1){ext}", "{stem}(2){ext}", ...: the first that no entry holds.
// The items' own number names all differ, so what one item takes never blocks another's.
std::string free_candidate(const HeldAfterMoving& held, std::string new_name) {
    if (!held(new_name)) return new_name;
    const auto [stem, ext] = split_extension(new_name);
    for (std::size_t k = 1;; ++k) {
        std::string candidate = stem;
        candidate.append("(").append(std::to_string(k)).append(")").append(ext);
        if (!held(candidate)) return candidate;
    }
}

}  // namespace

std::vector<std::pair<std::uint32_t, std::string_view>> deal_numbers(Run& run, const std::vector<WorkItem>& items,
                                                                     const std::vector<WorkItem*>& moved) {
    const HeldAfterMoving held(run, moved);
    std::vector<std::pair<std::uint32_t, std::string_view>> finals;
    finals.reserve(moved.size());
    std::size_t number = 1;
    for (WorkItem* w : moved) {
        const std::string_view old = *w->old_name;
        const std::string_view extension = run.policy.dealt_target == TargetKind::file
                                               ? old.substr(old.size() - extension_size(old))
                                               : std::string_view();
        run.name_item(*w, free_candidate(held, number_name(number++, extension)));
        run.set_final_text(w->pair, w->name);
        finals.emplace_back(static_cast<std::uint32_t>(w - items.data()), w->name);
    }
    return finals;
}

}  // namespace engine::run
