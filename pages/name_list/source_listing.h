#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"

namespace name_list {

struct SourceListingRequest {
    std::filesystem::path source_folder;
    engine::TargetKind target = engine::TargetKind::file;
    std::optional<std::string_view> ext_filter{};
    engine::HiddenEntries hidden = engine::HiddenEntries::listed;
    std::filesystem::path output_folder;
};

// The items of the source folder as engine::list_folder_items lists them, without the subfolder that is
// the output folder or holds it: a pass would copy earlier results into themselves. Throws as
// engine::list_folder_items does.
engine::ItemListing list_source_items(const SourceListingRequest& request);

}  // namespace name_list
