/*
 * Collects the items of a folder reading entry by entry, then hands them over sorted by name, with
 * a count of the entries passed over for their temporary names.
 */
#include "listing/item_selection.h"

#include "engine/listing/item_listing.h"
#include "engine/names/natural_sort_key.h"
#include "engine/names/temporary_names.h"

namespace engine {

ItemSelection::ItemSelection(TargetKind target, std::optional<std::string_view> ext_filter, HiddenEntries hidden)
    : filter_(target, ext_filter, hidden) {}

void ItemSelection::consider(std::string_view name, fs::EntryKind kind, bool hidden_attribute) {
    // A temporary name of the wanted kind is counted whatever the extension filter and the hidden
    // setting say.
    if (filter_.keeps(name, kind, hidden_attribute)) {
        names_.emplace_back(name);
    } else if (filter_.wants(kind) && is_temporary_name(name)) {
        ++temporary_;
    }
}

// Moves the names out, so the selection is spent afterwards.
ItemListing ItemSelection::finish() && {
    ItemListing listing;
    listing.temporary = temporary_;
    const std::vector<std::size_t> order = natural_order(names_);
    listing.names.reserve(names_.size());
    for (std::size_t i : order) listing.names.push_back(std::move(names_[i]));
    return listing;
}

}  // namespace engine
