#pragma once

#include <cstdint>
#include <string>

#include "journal/journal_format.h"

// Where a journaled run left each of its items, as a take-back needs to know it. Private to the engine:
// the undo itself and the survey before it must agree item by item.
namespace engine {

// Where an item of a run is to go back to: its old name, or, for an interrupted restore or undo whose own
// run is gone, the name the restore was giving it.
const std::string& target_of(const journal::Content& content, std::uint32_t item);

// Whether an item stands where a finished run left it (or under the temporary name of an undo of it that
// was interrupted), so that taking it back undoes that run and nothing done since.
bool stands_where_left(const journal::Content& content, std::uint32_t item, const std::string& name);

}  // namespace engine
