/*
 * Lists the source folder through the engine and, when folders are being listed, drops those that
 * are or hold the output folder.
 */
#include "pages/name_list/source_listing.h"

#include "engine/listing/item_listing.h"
#include "engine/text/path_text.h"
#include "pages/name_list/output_place.h"

namespace name_list {

engine::ItemListing list_source_items(const SourceListingRequest& request) {
    engine::ItemListing listing =
        engine::list_folder_items(request.source_folder, request.target, request.ext_filter, request.hidden);
    // Only a folder can hold the output folder.
    if (request.target != engine::TargetKind::dir) return listing;
    const OutputPlace place(request.output_folder);
    std::erase_if(listing.names, [&](const std::string& name) {
        // Listed names are relative to the source folder, so they are joined to it before the
        // comparison.
        return place.is_or_holds_output(request.source_folder / engine::path_from_utf8(name));
    });
    return listing;
}

}  // namespace name_list
