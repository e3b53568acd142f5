/*
 * Reads the folder named in a request and returns its items along with an outcome, turning a file
 * system error into a message for the page. Both listing functions resolve the folder and the
 * extension filter through the same helpers, and return early with the default outcome when the
 * text names no existing folder. list_page_items keeps the snapshot it listed from, so later work
 * can use the same reading. item_details adds sizes, times and file identities to such a listing,
 * while list_page_items_in_detail collects details in one call.
 */
#include "pages/numbering/page_listing.h"

#include <optional>

#include "engine/fs/file_system.h"
#include "engine/listing/item_listing.h"
#include "engine/rename/outcome_text.h"
#include "engine/text/path_text.h"
#include "engine/text/phrase.h"
#include "engine/text/unicode_text.h"

namespace numbering {
namespace {

// The folder the request names, when it names an existing one.
std::optional<std::filesystem::path> folder_of(const ListingRequest& request) {
    // This is a view into the request's own text, so it is used only while the request is alive.
    const std::string_view trimmed = engine::text::trim_view(request.folder_text);
    if (trimmed.empty()) return std::nullopt;
    std::filesystem::path folder = engine::path_from_utf8(trimmed);
    if (!engine::fs::is_existing_folder(folder)) return std::nullopt;
    return folder;
}

// No value means no filtering, which is also the answer for folders even when the filter is
// switched on. Otherwise " JPG " becomes "jpg". A blank extension with the filter on gives an
// empty text, which is not the same as no value.
std::optional<std::string> filter_of(const ListingRequest& request) {
    if (!request.use_ext_filter || request.target != engine::TargetKind::file) return std::nullopt;
    return engine::text::to_lower(engine::text::trim(request.ext));
}

std::string unreadable_message(const std::filesystem::filesystem_error& e, const NumberingWords& words) {
    return engine::text::fill_in(words.unreadable_folder, {engine::system_error_text(e.code(), words.outcome)});
}

}  // namespace

PageListing list_page_items(const ListingRequest& request, const NumberingWords& words) {
    PageListing listing;
    std::optional<std::filesystem::path> folder = folder_of(request);
    if (!folder) return listing;
    // Set before the reading, so an unreadable listing still tells which folder it was about.
    listing.folder = std::move(*folder);
    const std::optional<std::string> filter = filter_of(request);
    auto snapshot = std::make_shared<const engine::FolderSnapshot>(listing.folder);
    if (!snapshot->readable()) {
        // Read again only to say why.
        try {
            // The returned items are dropped; the call is made for the exception, whose error code
            // supplies the message.
            engine::list_folder_items(listing.folder, request.target, filter, request.hidden);
        } catch (const std::filesystem::filesystem_error& e) {
            listing.outcome = ListingOutcome::unreadable;
            listing.unreadable_message = unreadable_message(e, words);
            return listing;
        }
    }
    engine::ItemListing listed = snapshot->items(request.target, filter, request.hidden);
    listing.items = std::move(listed.names);
    listing.temporary = listed.temporary;
    // Moved only after the items have been taken from it, since the local pointer is null from
    // here on.
    listing.snapshot = std::move(snapshot);
    listing.outcome = ListingOutcome::listed;
    return listing;
}

std::vector<engine::ListedItem> item_details(const PageListing& listing, engine::TargetKind target) {
    std::vector<engine::ListedItem> items;
    if (listing.outcome != ListingOutcome::listed) return items;
    items.reserve(listing.items.size());
    // Opened once and used for every name, rather than once per item.
    const engine::fs::FolderAccess access(listing.folder);
    for (const auto& name : listing.items) {
        if (const std::optional<engine::fs::EntryDetails> d = access.details_of(name))
            items.push_back({name, target, {d->device, d->file_number}, d->size, d->modified_ns});
    }
    return items;
}

// No snapshot is kept here. If the reading throws, items stays empty and the outcome carries the
// reason.
DetailedPageListing list_page_items_in_detail(const ListingRequest& request, const NumberingWords& words) {
    DetailedPageListing listing;
    std::optional<std::filesystem::path> folder = folder_of(request);
    if (!folder) return listing;
    listing.folder = std::move(*folder);
    try {
        listing.items =
            engine::list_items_in_detail(listing.folder, request.target, filter_of(request), request.hidden);
    } catch (const std::filesystem::filesystem_error& e) {
        listing.outcome = ListingOutcome::unreadable;
        listing.unreadable_message = unreadable_message(e, words);
        return listing;
    }
    listing.outcome = ListingOutcome::listed;
    return listing;
}

}  // namespace numbering
