/*
 * Times no work itself: it supplies the bare listing and renaming that the engine's own figures
 * are divided by. Both listings share one directory read and differ only in how they sort. The
 * rename floor takes old, temporary and new names as parallel vectors, so the temporary names are
 * made first, from the same old names in the same order.
 */
#include "bench/engine_floors.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/fs/file_system.h"
#include "engine/names/name_rules.h"
#include "engine/names/natural_sort_key.h"
#include "fs/uuid_source.h"

namespace {

std::vector<std::string> read_regular_files(const std::filesystem::path& folder) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) throw std::system_error(errno, std::generic_category(), "opendir");
    std::vector<std::string> names;
    while (const dirent* d = readdir(dir)) {
        // d_type answers from the directory entry itself, so no stat call is paid per name;
        // folders and symbolic links drop out here.
        if (d->d_type == DT_REG) names.emplace_back(d->d_name);
    }
    closedir(dir);
    return names;
}

}  // namespace

std::vector<std::string> list_floor(const std::filesystem::path& folder) {
    std::vector<std::string> names = read_regular_files(folder);
    std::vector<engine::NaturalSortKey> keys;
    keys.reserve(names.size());
    for (const auto& n : names) keys.push_back(engine::natural_sort_key(n));
    // Sorts indices so that names and keys stay aligned and each key is built once. If the keys
    // rank {c, a, b} alphabetically, order ends as {1, 2, 0}.
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    // Each index occurs once in order, so no name is moved from twice.
    for (std::size_t i : order) sorted.push_back(std::move(names[i]));
    return sorted;
}

std::vector<std::string> list_floor_byte_order(const std::filesystem::path& folder) {
    std::vector<std::string> names = read_regular_files(folder);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> temporary_names_for(const std::vector<std::string>& old_names) {
    std::vector<std::string> temporary;
    temporary.reserve(old_names.size());
    for (const auto& name : old_names) {
        temporary.push_back(".__tmp_renamer__" + engine::fs::random_uuid_hex() + engine::split_extension(name).second);
    }
    return temporary;
}

namespace {

// renameat2 with RENAME_NOREPLACE where the file system takes it; plain renameat where it refuses the flag
// (FUSE-mounted exFAT), which is the least any rename there can cost.
void rename_at(int dir, const std::string& from, const std::string& to, bool& plain) {
    if (!plain) {
        if (renameat2(dir, from.c_str(), dir, to.c_str(), RENAME_NOREPLACE) == 0) return;
        if (errno != EINVAL) throw std::system_error(errno, std::generic_category(), "renameat2");
        // Remembered by the caller, so the refused call is paid once: 1,000 items then cost 2,001
        // calls, not 4,000. The pair just refused falls through to renameat below.
        plain = true;
    }
    if (renameat(dir, from.c_str(), dir, to.c_str()) != 0)
        throw std::system_error(errno, std::generic_category(), "renameat");
}

}  // namespace

void rename_floor(const std::filesystem::path& folder, const std::vector<std::string>& old_names,
                  const std::vector<std::string>& temporary_names, const std::vector<std::string>& new_names) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir < 0) throw std::system_error(errno, std::generic_category(), "open folder");
    bool plain = false;
    // Every item leaves its old name before any takes a new one, so a swap of a and b works: a to
    // t0, b to t1, t0 to b, t1 to a.
    for (std::size_t i = 0; i < old_names.size(); ++i) rename_at(dir, old_names[i], temporary_names[i], plain);
    for (std::size_t i = 0; i < old_names.size(); ++i) rename_at(dir, temporary_names[i], new_names[i], plain);
    ::close(dir);
}
