#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "journal/journal_format.h"

// The journal folder as a whole: which files in it are journals, what each says in brief, and which old
// ones make room for new ones. Private to the engine.
namespace engine {

inline constexpr std::string_view journal_extension = ".journal";

// The journal files of `dir`, oldest first (their names begin with the time their run began).
std::vector<std::filesystem::path> journal_files(const std::filesystem::path& dir);

// What a journal says about itself without its items; nothing when it is not (or no longer) a whole
// journal. Journals of the first format, which keep no summary up front, are read whole.
std::optional<journal::Summary> summary_of(const std::filesystem::path& file);

// Whether a journal has ended for good: its run finished and nothing needs restoring, or it was taken
// back, or it is an interrupted restore or undo of a run that has since been taken back.
bool has_ended(const std::filesystem::path& dir, const journal::Summary& summary);

struct JournalLimits {
    std::size_t count;
    std::uint64_t bytes;
};

// Keeps, beside the journal about to be written, the newest journals up to `limits` in number and in bytes;
// a journal that has not ended, or that one which has not ended takes back, is kept whatever its age or
// size.
void drop_old_journals(const std::filesystem::path& dir, JournalLimits limits);

}  // namespace engine
