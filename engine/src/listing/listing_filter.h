#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/fs/file_system.h"
#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"

namespace engine {

// Which entries of a folder a listing of items keeps: those of the kind asked for, for files only those
// whose names end in the filter's extension (letter case ignored), and the hidden ones only when listed.
// Entries under a run's temporary names are never kept.
class ListingFilter {
public:
    ListingFilter(TargetKind target, std::optional<std::string_view> ext_filter, HiddenEntries hidden);

    bool keeps(std::string_view name, fs::EntryKind kind, bool hidden_attribute) const;
    // Whether entries of this kind are the ones listed at all.
    bool wants(fs::EntryKind kind) const { return kind == wanted_; }

private:
    fs::EntryKind wanted_;
    // The lower-cased ".ext" every kept name ends with, or nothing when the filter keeps all files.
    std::optional<std::string> suffix_;
    HiddenEntries hidden_;
};

}  // namespace engine
