/*
 * Lists a folder's items of one kind with their identity, size and modification time, in natural
 * order of names. One pass over the entries keeps those whose details came with the reading and
 * sets the others aside for a lookup by name. Items and names grow as two parallel vectors and are
 * joined once the order is known.
 */
#include "engine/listing/detailed_listing.h"

#include <system_error>
#include <utility>

#include "engine/fs/file_system.h"
#include "engine/listing/item_listing.h"
#include "engine/names/natural_sort_key.h"
#include "listing/listing_filter.h"

namespace engine {
namespace {

// visit_entries says only that the folder could not be read; reading it the plain way says why.
[[noreturn]] void throw_unreadable(const std::filesystem::path& folder) {
    // This second reading is made for the error it throws; the general io_error below covers the
    // case where it succeeds after all.
    fs::read_folder(folder);
    throw std::filesystem::filesystem_error("cannot read folder", folder, std::make_error_code(std::errc::io_error));
}

}  // namespace

std::vector<ListedItem> list_items_in_detail(const std::filesystem::path& folder, TargetKind target,
                                             std::optional<std::string_view> ext_filter, HiddenEntries hidden) {
    if (!fs::is_existing_folder(folder)) return {};
    const ListingFilter filter(target, ext_filter, hidden);
    const fs::FolderAccess access(folder);

    std::vector<ListedItem> found;
    std::vector<std::string> found_names;
    const auto keep = [&](std::string name, const fs::EntryDetails& details) {
        // The name stays empty until sorting is done. Both vectors must grow together, since one
        // index addresses both.
        found.push_back({{}, target, {details.device, details.file_number}, details.size, details.modified_ns});
        found_names.push_back(std::move(name));
    };
    std::vector<std::string> to_look_at;
    const bool read = access.visit_entries([&](const fs::EntryInfo& e) {
        if (!filter.keeps(e.name, e.kind, e.hidden_attribute)) return;
        if (e.details) {
            keep(std::string(e.name), *e.details);
        } else {
            to_look_at.emplace_back(e.name);
        }
    });
    if (!read) throw_unreadable(folder);
    for (auto& name : to_look_at) {
        // An entry whose details cannot be had is left out of the list without an error.
        if (const std::optional<fs::EntryDetails> details = access.details_of(name)) keep(std::move(name), *details);
    }

    const std::vector<std::size_t> order = natural_order(found_names);
    std::vector<ListedItem> sorted;
    sorted.reserve(found.size());
    for (std::size_t i : order) {
        sorted.push_back(std::move(found[i]));
        sorted.back().name = std::move(found_names[i]);
    }
    return sorted;
}

}  // namespace engine
