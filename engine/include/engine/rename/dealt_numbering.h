#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/names/name_rules.h"
#include "engine/rename/rename_engine.h"
#include "engine/rename/run_options.h"

namespace engine {

inline constexpr std::size_t dealt_number_width = 4;

// Random renaming: every item leaves its name for a temporary one, then the moved items, in the order
// given, take 0001, 0002, ... (with a file's extension; an item whose rename fails still uses up its
// number), each the first of "{n}", "{n}(1)", "{n}(2)", ... that no entry holds. The new names are dealt
// only once every item has moved, so names the items held never force a number aside. Journaled,
// reporting progress and cancellable until the numbers are dealt, like every in-place run; an item that
// cannot take its number goes back home rather than stay hidden. Record i is about `ordered[i]`.
RenameResult execute_dealt_numbering(const std::filesystem::path& folder, const std::vector<std::string>& ordered,
                                     TargetKind target, const RunOptions& options = {});

}  // namespace engine
