#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/name_rules.h"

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
    std::string unreadable_message;  // set when the folder exists but cannot be read
};

PageListing list_page_items(std::string_view folder_text, engine::TargetKind target, bool use_ext_filter,
                            std::string_view ext, engine::HiddenEntries hidden = engine::HiddenEntries::listed);

}  // namespace numbering
