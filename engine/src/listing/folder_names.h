#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/fs/file_system.h"
#include "names/name_table.h"

namespace engine {

// The names a folder held when a run began, read once, with the lookups that answer for the rest. Where
// the file system compares names byte for byte, a plain name that is not listed names no entry, so the
// run plans without a system call per name; the no-replace rename still guards every move, so a change
// made meanwhile by another program only turns a planned success into a reported failure. Elsewhere (a
// case-insensitive file system finds a name under another spelling) the platform's lookups answer.
class FolderNames {
public:
    // `on_entries`, when given, hears how many entries have been read, every few thousand.
    explicit FolderNames(const fs::FolderAccess& folder,
                         const std::function<void(std::size_t entries)>& on_entries = {});
    FolderNames(const FolderNames&) = delete;
    FolderNames& operator=(const FolderNames&) = delete;

    // True where the listing speaks for every plain name (see fs::FolderAccess::compares_names_exactly).
    bool compares_exactly() const { return exact_; }
    bool is_listed(std::string_view name) const { return by_name_.contains(name); }
    // The position of the entry listed under exactly `name`, or nothing.
    std::optional<std::uint32_t> listed_at(std::string_view name) const { return by_name_.find(name); }
    // Ask the processor for what listed_at(name) will read: far ahead the index's slot, nearer the entry.
    void prefetch_slot(std::string_view name) const { by_name_.prefetch(name); }
    void prefetch_entry(std::string_view name) const {
        if (const auto at = by_name_.likely(name)) __builtin_prefetch(&listed_[*at]);
    }
    std::size_t listed_count() const { return listed_.size(); }
    // The kind of what the listed entry at `at` names, links followed; nothing for a dangling link.
    std::optional<fs::EntryKind> listed_kind(std::uint32_t at) const {
        if (listed_[at].dangling) return std::nullopt;
        return listed_[at].kind;
    }
    std::uint64_t listed_inode(std::uint32_t at) const { return listed_[at].inode; }
    // Every listed entry, in the file system's order, as a folder reading gives it (names valid while this
    // object lives).
    template <typename Visit>
    void for_each_listed(Visit&& visit) const {
        for (std::uint32_t i = 0; i < listed_.size(); ++i) {
            const Listed& l = listed_[i];
            visit(fs::EntryInfo{name_at(i), l.kind, l.dangling, l.inode, l.hidden_attribute});
        }
    }
    // Whether the folder could be read; when it could not, every name is left to the lookups.
    bool readable() const { return readable_; }
    // The kind of the entry `name` addresses, links followed; nothing when no entry answers to it.
    std::optional<fs::EntryKind> source_kind(std::string_view name) const;
    // Whether an entry of any kind holds `name`; a dangling link counts, since a rename cannot replace it.
    bool holds(std::string_view name) const;
    // Whether a name the listing does not hold may still name an entry, so that only a lookup can tell.
    bool unlisted_may_exist(std::string_view name) const { return !listing_decides(name); }
    // How the folder spells an item's current name: the name itself when listed; otherwise the one listed
    // name with the same key, when exactly one has it; otherwise the name itself.
    std::string_view spelling_of(std::string_view name) const;
    // The file system's number for the entry an item's spelling names (from the listing where it has the
    // name); 0 when unknown.
    std::uint64_t inode_of(std::string_view spelling) const;

private:
    struct Listed {
        std::uint64_t inode;
        std::uint32_t offset;
        std::uint32_t length;
        fs::EntryKind kind;
        bool dangling;
        bool hidden_attribute;
    };
    struct NameAt {
        const FolderNames* names;
        std::string_view operator()(std::uint32_t i) const { return names->name_at(i); }
    };

    std::string_view name_at(std::uint32_t i) const { return {arena_.data() + listed_[i].offset, listed_[i].length}; }
    // Whether the listing speaks for a name it does not hold: on an exact file system, for entry names
    // proper (not "." or ".." or a path into a subfolder).
    bool listing_decides(std::string_view name) const;

    const fs::FolderAccess& folder_;
    // Every listed name back to back, so that 100,000 names cost two allocations, not 100,000.
    std::string arena_;
    std::vector<Listed> listed_;
    NameIndex<NameAt> by_name_{NameAt{this}};
    bool exact_ = false;
    bool readable_ = false;
    // Built on first need, which only a name given in another letter case than the folder's brings.
    mutable std::optional<std::unordered_map<std::string, std::optional<std::string_view>>> unique_by_key_;
};

}  // namespace engine
