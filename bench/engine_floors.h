#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The least work each engine operation must do, written directly against the system calls, so the
// engine's figures can be read as a ratio to them.

// readdir keeping the entries that d_type reports as regular files, then the stable natural sort.
std::vector<std::string> list_floor(const std::filesystem::path& folder);
// The same readdir, then a plain byte-order sort: what listing would cost without natural order.
std::vector<std::string> list_floor_byte_order(const std::filesystem::path& folder);

// Temporary names of the shape the engine must use (".__tmp_renamer__", 32 hex digits, the extension), made
// before the floor is timed.
std::vector<std::string> temporary_names_for(const std::vector<std::string>& old_names);

// Two renameat2(RENAME_NOREPLACE) per item, folder-relative: old -> temporary, then temporary -> new; plain
// renameat where the file system refuses the flag.
void rename_floor(const std::filesystem::path& folder, const std::vector<std::string>& old_names,
                  const std::vector<std::string>& temporary_names, const std::vector<std::string>& new_names);
