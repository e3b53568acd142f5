#pragma once

#include <string>
#include <string_view>

#include "engine/file_system.h"

namespace engine {

inline constexpr std::string_view temp_prefix = ".__tmp_renamer__";

// Temporary names for a whole batch: ".__tmp_renamer__", a fresh version-4 UUID as 32 hex digits, then
// the suffix. The randomness is drawn a block at a time, not one system call per name.
class TemporaryNames {
public:
    std::string draw(std::string_view suffix) {
        std::string name;
        name.reserve(temp_prefix.size() + 32 + suffix.size());
        name.assign(temp_prefix);
        uuids_.append_hex(name);
        name.append(suffix);
        return name;
    }

private:
    fs::UuidSource uuids_;
};

}  // namespace engine
