#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"
#include "engine/rename/rename_engine.h"

namespace engine {

namespace fs {
class FolderAccess;
}
class FolderNames;

// A folder read once, for a preview that lists the items and plans their renames from the same reading:
// what the preview shows is what a run started now would decide, at the cost of one listing, not two.
class FolderSnapshot {
public:
    explicit FolderSnapshot(const std::filesystem::path& folder);
    ~FolderSnapshot();
    FolderSnapshot(const FolderSnapshot&) = delete;
    FolderSnapshot& operator=(const FolderSnapshot&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // False when the folder could not be read (items() is then empty).
    bool readable() const;
    // The items as list_folder_items would list them.
    ItemListing items(TargetKind target, std::optional<std::string_view> ext_filter = std::nullopt,
                      HiddenEntries hidden = HiddenEntries::listed) const;
    // What execute_two_phase_rename would decide for these pairs, without moving anything.
    RenameResult plan(const std::vector<RenamePair>& pairs, ConflictMode mode = ConflictMode::strict,
                      AutoSuffixMode form = AutoSuffixMode::space_paren) const;

private:
    std::filesystem::path folder_;
    std::unique_ptr<fs::FolderAccess> access_;
    std::unique_ptr<FolderNames> names_;
};

}  // namespace engine
