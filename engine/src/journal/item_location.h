#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/fs/file_system.h"
#include "journal/journal_format.h"

// Where the items of a journaled run are now, found by what they are rather than by what they are called:
// a name alone proves nothing (another folder, or a file made since, can hold it). Private to the engine.
namespace engine {

enum class FolderMatch {
    // The folder at the journal's path is the run's folder, and file numbers tell its entries apart.
    same,
    // It is the run's folder, since it holds entries under the run's temporary names (random, so no one
    // else makes them), but its file numbers changed, as on a volume mounted again: items are found by the
    // names the journal gives them.
    renumbered,
    // Nothing can be opened and listed at the journal's path (moved away, or a drive unplugged).
    missing,
    // The folder at that path is another one.
    other,
};

struct Located {
    FolderMatch match = FolderMatch::missing;
    // Per planned item: the name it holds now; nothing when it is nowhere it could be.
    std::vector<std::optional<std::string>> names;
};

Located locate_items(const fs::FolderAccess& folder, const journal::Content& content);

// The names an item may hold after a crash or since the run, most recent first.
std::vector<std::string> possible_names(const journal::Content& content, std::uint32_t item);

}  // namespace engine
