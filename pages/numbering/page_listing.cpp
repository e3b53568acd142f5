#include "pages/numbering/page_listing.h"

#include <optional>

#include "engine/file_system.h"
#include "engine/outcome_text.h"
#include "engine/path_text.h"
#include "engine/unicode_text.h"

namespace numbering {

PageListing list_page_items(const ListingRequest& request) {
    const engine::TargetKind target = request.target;
    const engine::HiddenEntries hidden = request.hidden;
    PageListing listing;
    const std::string_view trimmed = engine::text::trim_view(request.folder_text);
    if (trimmed.empty()) return listing;
    std::filesystem::path folder = engine::path_from_utf8(trimmed);
    if (!engine::fs::is_existing_folder(folder)) return listing;
    listing.folder = std::move(folder);

    std::optional<std::string> filter;
    if (request.use_ext_filter && target == engine::TargetKind::file)
        filter = engine::text::to_lower(engine::text::trim(request.ext));
    auto snapshot = std::make_shared<const engine::FolderSnapshot>(listing.folder);
    if (!snapshot->readable()) {
        // Read again only to say why.
        try {
            engine::list_folder_items(listing.folder, target, filter, hidden);
        } catch (const std::filesystem::filesystem_error& e) {
            listing.outcome = ListingOutcome::unreadable;
            listing.unreadable_message = "无法读取目标文件夹：" + engine::system_error_text(e.code());
            return listing;
        }
    }
    engine::ItemListing listed = snapshot->items(target, filter, hidden);
    listing.items = std::move(listed.names);
    listing.temporary = listed.temporary;
    listing.snapshot = std::move(snapshot);
    listing.outcome = ListingOutcome::listed;
    return listing;
}

}  // namespace numbering
