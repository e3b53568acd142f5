#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/file_system.h"

namespace engine {

// Where an item came to rest after leaving its temporary name.
struct PutBack {
    // The name the item now holds: its old name, another free name, or still its temporary name.
    std::string name;
    // What its report line must add: nothing when it got its old name back, otherwise where it is.
    std::string note;
    bool left_under_temporary = false;
};

// Renames an item, never replacing, from `temp_name` back to `old_name`. When that fails, to the first
// "{base} ({n}){ext}" (n = 1, 2, ... 9999; base and extension of the old name for a file, the whole name
// for a folder) whose key `key_in_batch` does not claim and under which nothing exists. An item that can
// go nowhere stays under its temporary name, and the note says so: nothing is ever hidden unreported.
PutBack put_back(fs::FolderAccess& folder, const std::string& temp_name, const std::string& old_name, bool is_file,
                 const std::function<bool(std::string_view key)>& key_in_batch);

}  // namespace engine
