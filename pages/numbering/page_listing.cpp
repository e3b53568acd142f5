#include "pages/numbering/page_listing.h"

#include <optional>

#include "engine/file_system.h"
#include "engine/path_text.h"
#include "engine/unicode_text.h"

namespace numbering {
namespace {

template <typename Item, typename List>
ListingOf<Item> list_with(std::string_view folder_text, engine::TargetKind target, bool use_ext_filter,
                          std::string_view ext, engine::HiddenEntries hidden, List list) {
    ListingOf<Item> listing;
    const std::string_view trimmed = engine::text::trim_view(folder_text);
    if (trimmed.empty()) return listing;
    std::filesystem::path folder = engine::path_from_utf8(trimmed);
    if (!engine::fs::is_existing_folder(folder)) return listing;
    listing.folder = std::move(folder);

    std::optional<std::string> filter;
    if (use_ext_filter && target == engine::TargetKind::file) filter = engine::text::to_lower(engine::text::trim(ext));
    try {
        listing.items = list(listing.folder, target, filter, hidden);
    } catch (const std::filesystem::filesystem_error& e) {
        listing.outcome = ListingOutcome::unreadable;
        listing.unreadable_message = "无法读取目标文件夹：" + e.code().message();
        return listing;
    }
    listing.outcome = ListingOutcome::listed;
    return listing;
}

}  // namespace

PageListing list_page_items(std::string_view folder_text, engine::TargetKind target, bool use_ext_filter,
                            std::string_view ext, engine::HiddenEntries hidden) {
    return list_with<std::string>(folder_text, target, use_ext_filter, ext, hidden,
                                  [](const auto&... args) { return engine::list_items(args...); });
}

DetailedPageListing list_page_items_in_detail(std::string_view folder_text, engine::TargetKind target,
                                              bool use_ext_filter, std::string_view ext, engine::HiddenEntries hidden) {
    return list_with<engine::ListedItem>(folder_text, target, use_ext_filter, ext, hidden,
                                         [](const auto&... args) { return engine::list_items_in_detail(args...); });
}

}  // namespace numbering
