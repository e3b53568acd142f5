#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fs/file_identity.h"
#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"

namespace engine {

// An item with what the orders of the Numbering page need of it, links followed.
struct ListedItem {
    std::string name;  // the listing's bytes
    TargetKind kind = TargetKind::file;
    // The same file met again (in another listing, under another name) has the same identity, so what was
    // read from it can be kept by identity, size and modified time.
    fs::FileIdentity identity;
    std::uint64_t size = 0;  // a folder's is meaningless and not used
    // Last modification, in nanoseconds since 1970-01-01 00:00 UTC.
    std::int64_t modified_ns = 0;
};

// The items list_items lists, with the same arguments and in the same natural order, each with its details.
// An item that vanishes between the reading of the folder and the look at its details is left out.
std::vector<ListedItem> list_items_in_detail(const std::filesystem::path& folder, TargetKind target = TargetKind::file,
                                             std::optional<std::string_view> ext_filter = std::nullopt,
                                             HiddenEntries hidden = HiddenEntries::listed);

}  // namespace engine
