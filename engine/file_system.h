#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// The platform's file-system services as the rename rules need them. Every lookup follows links.
namespace engine::fs {

enum class EntryKind { regular_file, folder, other };

struct FolderEntry {
    std::string name;
    EntryKind kind;
};

bool exists(const std::filesystem::path& path);
bool is_existing_folder(const std::filesystem::path& path);
bool is_regular_file(const std::filesystem::path& path);

// Entries directly inside `folder` in the order the file system lists them, "." and ".." left out, each
// with the kind of what it names (links followed; a broken link is `other`). An entry that vanishes
// while it is read is left out. Throws std::filesystem::filesystem_error when the folder cannot be read.
std::vector<FolderEntry> read_folder(const std::filesystem::path& folder);

// Renames `from` to `to`, failing rather than replacing when `to` exists.
std::error_code rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to);

// 32 lower-case hex digits of a random version-4 UUID.
std::string random_uuid_hex();

}  // namespace engine::fs
