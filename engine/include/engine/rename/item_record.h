#pragma once

#include <cstdint>

#include "engine/fs/stored_error.h"

namespace engine {

// Why an item did not reach its final name (or, in a plan, why it would not).
enum class Reason : std::uint8_t {
    none = 0,
    repeated_source = 1,
    invalid_name = 2,
    windows_cannot_hold = 3,
    name_too_long = 4,
    source_missing = 5,
    repeated_target = 6,
    target_exists = 7,
    temporary_move_failed = 8,
    final_move_failed = 9,
    journal_unwritable = 10,
    // Put back after a cancel request, though not under its own name.
    cancelled = 11,
    // Only when a run is taken back: the item is nowhere its journal could place it, or it has been renamed
    // since by someone else.
    not_found = 12,
    changed_since = 13,
};

// Where an item's entry is once the run is over.
enum class Rest : std::uint8_t {
    old_name,
    final_name,
    // Put back under a free numbered form of its old name, its own being taken.
    other_name,
    temporary_name,
};

// One pair's outcome, 16 bytes, so that a run of a million items keeps its records in 16 MB. Names other
// than the pair's own are kept in the result's texts.
struct ItemRecord {
    Reason reason = Reason::none;
    Rest rest = Rest::old_name;
    fs::StoredError error;
    // 1 + the index in the result's texts of the final name, when it is not the trimmed new name; else 0.
    std::uint32_t final_text = 0;
    // 1 + the index in the result's texts of the name the entry rests under, for other_name and
    // temporary_name; else 0.
    std::uint32_t rest_text = 0;

    bool failed() const { return reason != Reason::none; }
};

}  // namespace engine
