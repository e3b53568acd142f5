#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/fs/file_copy.h"

// What came of one pair of a copy pass, as data: the words are made from it (pair_wording.h), and nothing
// reads a sentence back.
namespace name_list {

// The two modes word the same failures differently.
enum class CopyMode : std::uint8_t { list, single_source };

// Why a pair was not copied; the first four are found before the copy begins, in this order.
enum class PairReason : std::uint8_t {
    none,
    invalid_name,
    windows_cannot_hold,
    repeated_in_list,
    destination_exists,
    copy_failed,
};

// A folder copy may fail at many entries; its record keeps this many of them and counts the rest.
inline constexpr std::size_t kept_copy_failures = 3;

struct PairRecord {
    std::string source_name{};  // the listed item copied, or the single source
    std::string typed_name{};   // the new name as typed, trimmed
    std::string final_name{};   // the name the copy takes: the typed one with the source's extension when it had none
    PairReason reason = PairReason::none;
    std::string verdict_message{};  // invalid_name: why the name check refused the final name
    // copy_failed: how many entries failed (1 for a file) and the first kept_copy_failures of them.
    std::size_t copy_failure_count = 0;
    std::vector<engine::fs::CopyFailure> copy_failures{};
};

}  // namespace name_list
