#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/listing/detailed_listing.h"
#include "engine/listing/folder_snapshot.h"
#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"
#include "pages/numbering/numbering_words.h"

// The first steps that the preview, the rename action and random renaming share: trim the folder, check
// it, build the extension filter and list the items.
namespace numbering {

enum class ListingOutcome { no_folder, unreadable, listed };

struct PageListing {
    ListingOutcome outcome = ListingOutcome::no_folder;
    std::filesystem::path folder;
    std::vector<std::string> items;
    // Entries under a run's temporary names, which are never items.
    std::size_t temporary = 0;
    // The one reading the items came from, for planning their renames against the same folder state.
    std::shared_ptr<const engine::FolderSnapshot> snapshot;
    std::string unreadable_message;  // set when the folder exists but cannot be read
};

// The items with each one's size, times and identity, which the orders other than the natural one need.
struct DetailedPageListing {
    ListingOutcome outcome = ListingOutcome::no_folder;
    std::filesystem::path folder;
    std::vector<engine::ListedItem> items;
    std::string unreadable_message;
};

// What a listing is asked for: the settings of the page that shape it.
struct ListingRequest {
    std::string folder_text;
    engine::TargetKind target = engine::TargetKind::file;
    bool use_ext_filter = false;
    std::string ext;
    engine::HiddenEntries hidden = engine::HiddenEntries::listed;

    friend bool operator==(const ListingRequest&, const ListingRequest&) = default;
};

// A folder that cannot be read is said so in `words`.
PageListing list_page_items(const ListingRequest& request, const NumberingWords& words = {});
// The items of `listing` (of kind `target`), in its order, each with its details as the folder has them
// now: what the orders by time and size need, looked up by name, so that they describe the very items the
// listing holds. An item that has vanished since the listing is left out.
std::vector<engine::ListedItem> item_details(const PageListing& listing, engine::TargetKind target);
// The same items in the same natural order, each with its details.
DetailedPageListing list_page_items_in_detail(const ListingRequest& request, const NumberingWords& words = {});

}  // namespace numbering
