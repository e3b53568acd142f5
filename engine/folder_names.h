#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/file_system.h"

namespace engine {

// The names a folder held when a run began, read once, with the lookups that answer for the rest. Where
// the file system compares names byte for byte, a plain name that is not listed names no entry, so the
// run plans without a system call per name; the no-replace rename still guards every move, so a change
// made meanwhile by another program only turns a planned success into a reported failure. Elsewhere (a
// case-insensitive file system finds a name under another spelling) the platform's lookups answer.
class FolderNames {
public:
    explicit FolderNames(const fs::FolderAccess& folder);

    // True where the listing speaks for every plain name (see fs::FolderAccess::compares_names_exactly).
    bool compares_exactly() const { return exact_; }
    bool is_listed(std::string_view name) const { return by_name_.contains(name); }
    // The kind of the entry `name` addresses, links followed; nothing when no entry answers to it.
    std::optional<fs::EntryKind> source_kind(const std::string& name) const;
    // Whether an entry of any kind holds `name`; a dangling link counts, since a rename cannot replace it.
    bool holds(const std::string& name) const;
    // How the folder spells an item's current name: the name itself when listed; otherwise the one listed
    // name with the same key, when exactly one has it; otherwise the name itself.
    const std::string& spelling_of(const std::string& name, const std::string& key) const;

private:
    // Names the listing speaks for: entry names proper, not "." or ".." or a path into a subfolder.
    bool listing_decides(const std::string& name) const;

    const fs::FolderAccess& folder_;
    std::vector<fs::FolderEntry> entries_;
    std::unordered_map<std::string_view, const fs::FolderEntry*> by_name_;
    bool exact_ = false;
    // Built on first need, which only a name given in another letter case than the folder's brings.
    mutable std::optional<std::unordered_map<std::string, const std::string*>> unique_by_key_;
};

}  // namespace engine
