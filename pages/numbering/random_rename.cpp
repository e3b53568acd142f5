#include "pages/numbering/random_rename.h"

#include "engine/file_system.h"
#include "engine/path_text.h"
#include "engine/rename_engine.h"
#include "pages/numbering/numbering_rules.h"

namespace numbering {
namespace {

struct MovedItem {
    std::string name;
    std::filesystem::path temp_path;
};

std::string extension_for(const std::string& name, engine::TargetKind target) {
    return target == engine::TargetKind::file ? engine::split_extension(name).second : std::string();
}

// A link whose target is gone is still an entry: following links alone would choose its name, and the
// rename onto it would then fail and strand the item under its temporary name.
bool entry_exists(const std::filesystem::path& path) {
    std::error_code ec;
    return engine::fs::exists(path) || std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec));
}

// The new name itself, else "{stem}(1){ext}", "{stem}(2){ext}", ...: the first that no entry holds.
std::string free_candidate(const std::filesystem::path& folder, const std::string& new_name) {
    if (!entry_exists(folder / engine::path_from_utf8(new_name))) return new_name;
    const auto [stem, ext] = engine::split_extension(new_name);
    for (std::size_t k = 1;; ++k) {
        std::string candidate = stem + "(" + std::to_string(k) + ")" + ext;
        if (!entry_exists(folder / engine::path_from_utf8(candidate))) return candidate;
    }
}

}  // namespace

RandomRenameCounts random_rename(const std::filesystem::path& folder, const std::vector<std::string>& shuffled,
                                 engine::TargetKind target) {
    RandomRenameCounts counts;
    std::vector<MovedItem> moved;
    moved.reserve(shuffled.size());
    for (const auto& name : shuffled) {
        std::filesystem::path temp = engine::build_unique_temp_path(folder, extension_for(name, target));
        if (engine::fs::rename_no_replace(folder / engine::path_from_utf8(name), temp)) {
            ++counts.fail;
            continue;
        }
        moved.push_back({name, std::move(temp)});
    }

    std::size_t counter = 1;
    for (const auto& item : moved) {
        // A failed rename still uses up its number, so later items keep the numbers they were dealt.
        const std::string new_name = number_text(counter++, true, random_number_width) + extension_for(item.name, target);
        const std::filesystem::path destination = folder / engine::path_from_utf8(free_candidate(folder, new_name));
        if (engine::fs::rename_no_replace(item.temp_path, destination)) {
            ++counts.fail;
        } else {
            ++counts.ok;
        }
    }
    return counts;
}

}  // namespace numbering
