/*
 * Lists a folder once and answers name questions from that listing, going back to the folder where
 * the listing cannot decide. Both maps point into entries_, which therefore must not change once
 * filled, and the FolderAccess has to outlive this object.
 */
#include "engine/folder_names.h"

#include "engine/name_rules.h"

namespace engine {

FolderNames::FolderNames(const fs::FolderAccess& folder) : folder_(folder) {
    std::optional<std::vector<fs::FolderEntry>> entries = folder.read_entries();
    // An unreadable folder leaves exact_ false, so lookups ask the folder rather than take an
    // empty listing as proof of absence.
    if (!entries) return;
    entries_ = *std::move(entries);
    by_name_.reserve(entries_.size());
    for (const auto& entry : entries_) by_name_.emplace(entry.name, &entry);
    exact_ = folder.compares_names_exactly();
}

bool FolderNames::listing_decides(const std::string& name) const {
    return exact_ && name != "." && name != ".." && name.find('/') == std::string::npos;
}

std::optional<fs::EntryKind> FolderNames::source_kind(const std::string& name) const {
    if (!listing_decides(name)) return folder_.lookup(name);
    const auto it = by_name_.find(name);
    if (it == by_name_.end() || it->second->dangling) return std::nullopt;
    return it->second->kind;
}

bool FolderNames::holds(const std::string& name) const {
    if (!listing_decides(name)) return folder_.holds(name);
    return is_listed(name);
}

const std::string& FolderNames::spelling_of(const std::string& name, const std::string& key) const {
    // The result may refer to the caller's own `name`, so that string must outlive it.
    if (is_listed(name)) return name;
    if (!unique_by_key_) {
        // A key two listed names share (a case-sensitive folder) spells no item: nothing marks it unique.
        std::unordered_map<std::string, const std::string*> unique;
        unique.reserve(entries_.size());
        for (const auto& entry : entries_) {
            const auto [it, inserted] = unique.emplace(name_key(entry.name), &entry.name);
            // A third name with the same key finds the null pointer and leaves it null.
            if (!inserted) it->second = nullptr;
        }
        unique_by_key_ = std::move(unique);
    }
    const auto it = unique_by_key_->find(key);
    return it != unique_by_key_->end() && it->second ? *it->second : name;
}

}  // namespace engine
