#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/fs/file_identity.h"

// What a copy looked like once it was made, so that it can later be told apart from a copy someone has
// changed since: its file number with its size and modified time, and for a folder what it holds.
namespace engine {

struct CopyStamp {
    fs::FileIdentity identity;
    // A file's size; for a folder, the sizes of all files inside it together.
    std::uint64_t size = 0;
    // A file's last modification (nanoseconds since 1970); for a folder, the latest of its own and of
    // everything inside it.
    std::int64_t modified_ns = 0;
    // For a folder, how many entries it holds at any depth; 0 for a file.
    std::uint64_t entries = 0;

    friend bool operator==(const CopyStamp&, const CopyStamp&) = default;
};

// The stamp of the entry `name` in `folder` as it is now; nothing when no file or folder is there.
std::optional<CopyStamp> stamp_of(const std::filesystem::path& folder, const std::string& name);

}  // namespace engine
