/*
 * Lists a folder's items of one kind from a fresh reading, passing each entry through an
 * ItemSelection that filters, counts and sorts.
 */
#include "engine/listing/item_listing.h"

#include "engine/fs/file_system.h"
#include "listing/item_selection.h"

namespace engine {

ItemListing list_folder_items(const std::filesystem::path& folder, TargetKind target,
                              std::optional<std::string_view> ext_filter, HiddenEntries hidden) {
    // A path that is not an existing folder gives an empty listing, not an error.
    if (!fs::is_existing_folder(folder)) return {};
    ItemSelection selection(target, ext_filter, hidden);
    for (const auto& entry : fs::read_folder(folder))
        selection.consider(entry.name, entry.kind, entry.hidden_attribute);
    return std::move(selection).finish();
}

std::vector<std::string> list_items(const std::filesystem::path& folder, TargetKind target,
                                    std::optional<std::string_view> ext_filter, HiddenEntries hidden) {
    return list_folder_items(folder, target, ext_filter, hidden).names;
}

}  // namespace engine
