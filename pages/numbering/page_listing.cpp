#include "pages/numbering/page_listing.h"

#include <optional>

#include "engine/file_system.h"
#include "engine/path_text.h"
#include "engine/unicode_text.h"

namespace numbering {

PageListing list_page_items(std::string_view folder_text, engine::TargetKind target, bool use_ext_filter,
                            std::string_view ext, engine::HiddenEntries hidden) {
    PageListing listing;
    const std::string_view trimmed = engine::text::trim_view(folder_text);
    if (trimmed.empty()) return listing;
    std::filesystem::path folder = engine::path_from_utf8(trimmed);
    if (!engine::fs::is_existing_folder(folder)) return listing;
    listing.folder = std::move(folder);

    std::optional<std::string> filter;
    if (use_ext_filter && target == engine::TargetKind::file) filter = engine::text::to_lower(engine::text::trim(ext));
    try {
        engine::ItemListing listed = engine::list_folder_items(listing.folder, target, filter, hidden);
        listing.items = std::move(listed.names);
        listing.temporary = listed.temporary;
    } catch (const std::filesystem::filesystem_error& e) {
        listing.outcome = ListingOutcome::unreadable;
        listing.unreadable_message = "无法读取目标文件夹：" + e.code().message();
        return listing;
    }
    listing.outcome = ListingOutcome::listed;
    return listing;
}

}  // namespace numbering
