/*
 * Answers listings and rename plans for a folder from a single reading made at construction, so
 * that both speak of the same set of listed names.
 */
#include "engine/listing/folder_snapshot.h"

#include "engine/fs/file_system.h"
#include "engine/listing/item_listing.h"
#include "listing/folder_names.h"
#include "listing/item_selection.h"
#include "rename/execution.h"

namespace engine {

// The names object keeps a reference to the folder access, so the access has to exist first and
// outlive it.
FolderSnapshot::FolderSnapshot(const std::filesystem::path& folder)
    : folder_(folder),
      access_(std::make_unique<fs::FolderAccess>(folder)),
      names_(std::make_unique<FolderNames>(*access_)) {}

FolderSnapshot::~FolderSnapshot() = default;

bool FolderSnapshot::readable() const { return names_->readable(); }

ItemListing FolderSnapshot::items(TargetKind target, std::optional<std::string_view> ext_filter,
                                  HiddenEntries hidden) const {
    ItemSelection selection(target, ext_filter, hidden);
    // Replays the stored reading through the same selection rule a fresh listing uses.
    names_->for_each_listed([&](const fs::EntryInfo& e) { selection.consider(e.name, e.kind, e.hidden_attribute); });
    return std::move(selection).finish();
}

RenameResult FolderSnapshot::plan(const std::vector<RenamePair>& pairs, ConflictMode mode, AutoSuffixMode form) const {
    RenameResult result;
    result.items.resize(pairs.size());
    if (pairs.empty()) return result;
    const RunOptions options;
    const run::Policy policy;
    run::Run run{folder_, *access_, *names_, pairs, options, policy, result};
    std::vector<run::WorkItem> items;
    run::plan(run, mode, form, items);
    // Only the planning step is called, so nothing moves: each item the planner put in the work
    // list is reported as succeeded straight away.
    for (const run::WorkItem& w : items) run.succeed(w.pair);
    return result;
}

}  // namespace engine
