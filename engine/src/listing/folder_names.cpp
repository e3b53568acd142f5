#include "listing/folder_names.h"

#include <limits>

#include "engine/names/name_rules.h"

namespace engine {

FolderNames::FolderNames(const fs::FolderAccess& folder, const std::function<void(std::size_t entries)>& on_entries)
    : folder_(folder) {
    constexpr std::size_t arena_limit = std::numeric_limits<std::uint32_t>::max();
    constexpr std::size_t report_every = 4096;
    bool fits = true;
    const bool readable = folder.visit_entries([&](const fs::EntryInfo& e) {
        fits = fits && arena_.size() + e.name.size() <= arena_limit;
        if (!fits) return;
        if (on_entries && listed_.size() % report_every == 0) on_entries(listed_.size());
        listed_.push_back({e.inode, static_cast<std::uint32_t>(arena_.size()),
                           static_cast<std::uint32_t>(e.name.size()), e.kind, e.dangling, e.hidden_attribute});
        arena_.append(e.name);
    });
    // A folder that cannot be read, or whose names exceed 4 GiB, is left to the lookups.
    if (!readable || !fits) {
        arena_.clear();
        listed_.clear();
        return;
    }
    readable_ = true;
    by_name_ = NameIndex<NameAt>(NameAt{this}, listed_.size());
    for (std::uint32_t i = 0; i < listed_.size(); ++i) by_name_.insert(i);
    exact_ = folder.compares_names_exactly();
}

bool FolderNames::listing_decides(std::string_view name) const {
    return exact_ && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

std::optional<fs::EntryKind> FolderNames::source_kind(std::string_view name) const {
    // A listed name is an entry on any file system; only a name not listed may need the platform to say.
    if (const std::optional<std::uint32_t> at = by_name_.find(name)) {
        if (listed_[*at].dangling) return std::nullopt;
        return listed_[*at].kind;
    }
    if (listing_decides(name)) return std::nullopt;
    return folder_.lookup(std::string(name));
}

std::uint64_t FolderNames::inode_of(std::string_view name) const {
    if (const std::optional<std::uint32_t> at = by_name_.find(name)) return listed_[*at].inode;
    return folder_.inode_of(std::string(name)).value_or(0);
}

bool FolderNames::holds(std::string_view name) const {
    if (is_listed(name)) return true;
    return !listing_decides(name) && folder_.holds(std::string(name));
}

std::string_view FolderNames::spelling_of(std::string_view name) const {
    if (is_listed(name)) return name;
    if (!unique_by_key_) {
        // A key two listed names share (a case-sensitive folder) spells no item: nothing marks it unique.
        auto& unique = unique_by_key_.emplace();
        unique.reserve(listed_.size());
        for (std::uint32_t i = 0; i < listed_.size(); ++i) {
            const auto [it, inserted] = unique.emplace(name_key(name_at(i)), name_at(i));
            if (!inserted) it->second.reset();
        }
    }
    const auto it = unique_by_key_->find(name_key(name));
    return it != unique_by_key_->end() && it->second ? *it->second : name;
}

}  // namespace engine
