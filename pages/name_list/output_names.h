#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>

namespace name_list {

// The names the output folder holds, read once, so that the page can tell which final names a pass would
// find taken without asking the file system once per name while the user types.
class OutputNames {
public:
    // A folder that does not exist, or cannot be read, holds no names.
    static OutputNames read(const std::filesystem::path& folder);

    // Whether an entry of any kind holds `name`. Where the folder's file system compares names byte for byte
    // this is exact; elsewhere two names are taken to be one when their engine::name_key is, which is how
    // case-insensitive file systems mostly compare them.
    bool holds(const std::string& name) const;

private:
    std::unordered_set<std::string> names_;
    bool exact_ = true;
};

}  // namespace name_list
