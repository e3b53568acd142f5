#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fs/file_system.h"
#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"
#include "listing/listing_filter.h"

// Which entries of a folder reading are items: the one rule behind list_folder_items and FolderSnapshot,
// private to the engine.
namespace engine {

class ItemSelection {
public:
    ItemSelection(TargetKind target, std::optional<std::string_view> ext_filter, HiddenEntries hidden);

    void consider(std::string_view name, fs::EntryKind kind, bool hidden_attribute);
    // The items in natural order.
    ItemListing finish() &&;

private:
    ListingFilter filter_;
    std::vector<std::string> names_;
    std::size_t temporary_ = 0;
};

}  // namespace engine
