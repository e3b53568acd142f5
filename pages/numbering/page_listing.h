#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/detailed_listing.h"
#include "engine/name_rules.h"

// The first steps that the preview, the rename action and random renaming share: trim the folder, check
// it, build the extension filter and list the items.
namespace numbering {

enum class ListingOutcome { no_folder, unreadable, listed };

template <typename Item>
struct ListingOf {
    ListingOutcome outcome = ListingOutcome::no_folder;
    std::filesystem::path folder;
    std::vector<Item> items;
    std::string unreadable_message;  // set when the folder exists but cannot be read
};

using PageListing = ListingOf<std::string>;
// For the orders other than the natural one, which need each item's size, times and identity.
using DetailedPageListing = ListingOf<engine::ListedItem>;

PageListing list_page_items(std::string_view folder_text, engine::TargetKind target, bool use_ext_filter,
                            std::string_view ext, engine::HiddenEntries hidden = engine::HiddenEntries::listed);

// The same items in the same natural order, each with its details.
DetailedPageListing list_page_items_in_detail(std::string_view folder_text, engine::TargetKind target,
                                              bool use_ext_filter, std::string_view ext,
                                              engine::HiddenEntries hidden = engine::HiddenEntries::listed);

}  // namespace numbering
