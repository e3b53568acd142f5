#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/rename/rename_engine.h"
#include "engine/rename/run_kind.h"

// The items of one journaled run as plain records, read from its journal (plan, final pass, items put
// back and failures), so that a list of past runs can show what each did to every item. The records are
// those of a run's own result, so outcome_text.h words them as it words the run's summary.
namespace engine {

enum class ItemOutcome : std::uint8_t {
    // Reached the name it was to get.
    renamed,
    // Did not: the record's reason says why, its rest where the item stayed.
    failed,
    // Stayed under its name: the run was cancelled before its final pass.
    not_moved,
    // The run was interrupted before it ended: where the item is now only a look at the folder tells.
    unsettled,
};

struct JournalItems {
    RunKind kind = RunKind::rename;
    // Per item: the name it had and the name it was to get (empty when the run never fixed one). The items
    // of the plan come first, in the plan's order, then those the run refused before anything moved.
    std::vector<RenamePair> pairs;
    // Per item its record, as the run itself returned it: reason and rest of every failure, the final
    // names and the names items rest under, in `texts`.
    RenameResult result;
    std::vector<ItemOutcome> outcomes;
};

// Every item of the journal's run; nothing when the file cannot be read as a journal.
std::optional<JournalItems> read_journal_items(const std::filesystem::path& journal_file);

}  // namespace engine
