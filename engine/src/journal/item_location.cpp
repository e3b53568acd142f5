/*
 * Finds the name each item of a journaled run holds now. locate_items reads the folder once into a
 * Listing, decides whether it is the run's folder, and then looks up each item by file number when
 * the numbers still hold, or by name when they do not. Both lookups draw on possible_names, whose
 * order decides which name wins when several are present.
 */
#include "journal/item_location.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "names/name_table.h"

namespace engine {
namespace {

// The folder's entries, read once, indexed by file number and by name.
class Listing {
public:
    explicit Listing(const fs::FolderAccess& folder) {
        readable_ = folder.visit_entries([&](const fs::EntryInfo& e) {
            // Offsets are stored instead of views because the arena's bytes can move while it
            // grows.
            entries_.push_back(
                {e.inode, static_cast<std::uint32_t>(arena_.size()), static_cast<std::uint32_t>(e.name.size())});
            arena_.append(e.name);
        });
        by_name_ = NameIndex<NameAt>(NameAt{this}, entries_.size());
        for (std::uint32_t i = 0; i < entries_.size(); ++i) by_name_.insert(i);
        by_number_.reserve(entries_.size());
        for (std::uint32_t i = 0; i < entries_.size(); ++i) {
            // The first entry with a number keeps its index, and a second one turns it into
            // `shared`. With entries 0 and 3 both numbered 7, by_number_ maps 7 to 0 and then to
            // `shared`, so only_name_of(7) gives nothing and is_shared(7) is true.
            auto [it, inserted] = by_number_.try_emplace(entries_[i].inode, i);
            if (!inserted) it->second = shared;
        }
    }

    bool readable() const { return readable_; }
    bool holds(std::string_view name) const { return by_name_.contains(name); }
    // The one entry with this number, or nothing (none, or several: hard links).
    std::optional<std::string_view> only_name_of(std::uint64_t inode) const {
        const auto it = by_number_.find(inode);
        if (it == by_number_.end() || it->second == shared) return std::nullopt;
        return name_at(it->second);
    }
    bool is_shared(std::uint64_t inode) const {
        const auto it = by_number_.find(inode);
        return it != by_number_.end() && it->second == shared;
    }
    std::optional<std::uint64_t> inode_of(std::string_view name) const {
        const auto at = by_name_.find(name);
        if (!at) return std::nullopt;
        return entries_[*at].inode;
    }

private:
    struct Entry {
        std::uint64_t inode;
        std::uint32_t offset;
        std::uint32_t length;
    };
    struct NameAt {
        const Listing* listing;
        std::string_view operator()(std::uint32_t i) const { return listing->name_at(i); }
    };
    // Marks a number held by several entries; it is never used as an index into entries_.
    static constexpr std::uint32_t shared = UINT32_MAX;

    std::string_view name_at(std::uint32_t i) const { return {arena_.data() + entries_[i].offset, entries_[i].length}; }

    bool readable_ = false;
    std::string arena_;
    std::vector<Entry> entries_;
    // The index reaches the names through a pointer to this very object, so a copied or moved
    // Listing would still look into the old one.
    NameIndex<NameAt> by_name_{NameAt{this}};
    std::unordered_map<std::uint64_t, std::uint32_t> by_number_;
};

// Whether the journal's temporary names show that the folder is the run's one: no one else makes them.
bool holds_a_temporary_name(const Listing& listing, const journal::Content& content) {
    return std::any_of(content.items.begin(), content.items.end(),
                       [&](const journal::PlannedItem& item) { return listing.holds(item.temp_name); });
}

// Whether an item's number is found under one of the names it may have: what shows that the numbers of a
// journal that keeps no folder identity still hold.
bool numbers_hold(const Listing& listing, const journal::Content& content) {
    for (std::uint32_t i = 0; i < content.items.size(); ++i) {
        const std::uint64_t inode = content.items[i].inode;
        // An item with number 0 is passed over here and in by_number: it can neither confirm the
        // folder nor be found by number.
        if (inode == 0) continue;
        for (const auto& name : possible_names(content, i)) {
            if (listing.inode_of(name) == inode) return true;
        }
    }
    return false;
}

std::optional<std::string> by_number(const Listing& listing, const journal::Content& content, std::uint32_t i) {
    const journal::PlannedItem& item = content.items[i];
    // The temporary name is the item's own whatever its number says.
    if (listing.holds(item.temp_name)) return item.temp_name;
    if (item.inode == 0) return std::nullopt;
    if (const auto name = listing.only_name_of(item.inode)) return std::string(*name);
    if (listing.is_shared(item.inode)) {
        // Hard links share a number: only a name the item may have tells which is meant.
        for (auto& name : possible_names(content, i)) {
            if (listing.inode_of(name) == item.inode) return name;
        }
    }
    return std::nullopt;
}

std::optional<std::string> by_name(const Listing& listing, const journal::Content& content, std::uint32_t i) {
    // The first name present wins, without any check of the entry's number.
    for (auto& name : possible_names(content, i)) {
        if (listing.holds(name)) return name;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> possible_names(const journal::Content& content, std::uint32_t i) {
    const journal::PlannedItem& item = content.items[i];
    std::vector<std::string> names;
    if (const auto it = content.returned.find(i); it != content.returned.end()) names.push_back(it->second);
    names.push_back(item.temp_name);
    // The final name counts only once the final pass has begun and for items that enter it. Before
    // that, an entry with that name cannot be this item. An item going from "a" to "b" by way of
    // "t" gives t, a before the pass and t, b, a after it.
    if (content.final_pass_begun && content.enters_final_pass[i] && !item.final_name.empty())
        names.push_back(item.final_name);
    names.push_back(item.old_name);
    return names;
}

Located locate_items(const fs::FolderAccess& folder, const journal::Content& content) {
    Located located;
    const std::optional<fs::FileIdentity> identity = folder.identity();
    // Without an identity or a full listing the match stays at its default, `missing`.
    if (!identity) return located;
    const Listing listing(folder);
    if (!listing.readable()) return located;
    const fs::FileIdentity& recorded = content.header.folder_identity;
    // A recorded identity that differs does not settle the matter: the temporary names are tried
    // next, and may still show the folder to be the run's.
    bool same = recorded.known() ? recorded == *identity : numbers_hold(listing, content);
    if (same) {
        located.match = FolderMatch::same;
    } else if (holds_a_temporary_name(listing, content)) {
        located.match = FolderMatch::renumbered;
    } else {
        located.match = FolderMatch::other;
        // `names` stays empty for `other` and `missing`, so callers must check the match before
        // indexing it. Otherwise it has one element per planned item, in the same order.
        return located;
    }
    located.names.reserve(content.items.size());
    for (std::uint32_t i = 0; i < content.items.size(); ++i) {
        located.names.push_back(same ? by_number(listing, content, i) : by_name(listing, content, i));
    }
    return located;
}

}  // namespace engine
