#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/fs/file_system.h"
#include "engine/rename/item_record.h"

namespace engine {

// Where an item came to rest after leaving its temporary name.
struct PutBack {
    // The name the item now holds: its home, another free name, or still its temporary name.
    std::string name;
    // old_name (it is home), other_name or temporary_name.
    Rest rest = Rest::old_name;
};

// Renames an item, never replacing, from `temp_name` to `home` (unless `home` is empty: an item that was
// under a temporary name before the run must come out under a visible one). When that fails, to the first
// "{base} ({n}){ext}" (n = 1, 2, ... 9999; base and extension of `stem` for a file, the whole of `stem` for a
// folder) whose key `key_in_batch` does not claim and under which nothing exists. An item that can go
// nowhere stays under its temporary name, and the result says so: nothing is ever hidden unreported.
PutBack put_back(fs::FolderAccess& folder, const std::string& temp_name, const std::string& home,
                 const std::string& stem, bool is_file, const std::function<bool(std::string_view key)>& key_in_batch);

}  // namespace engine
