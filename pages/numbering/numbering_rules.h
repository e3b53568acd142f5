#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/names/name_rules.h"
#include "engine/rename/rename_engine.h"
#include "pages/numbering/numbering_words.h"

// The Numbering page's decisions as plain functions: what the preview shows, which new name each item
// gets and what the summaries say. Texts are UTF-8; names are the listing's bytes, kept as they are.
namespace numbering {

// A file name holds at most 255 bytes, so a wider number can never become a name; refusing it early also
// keeps a mistyped count from filling memory with zeros.
inline constexpr std::size_t max_digit_count = 255;

enum class DigitCountStatus { valid, not_integer, too_large };

struct DigitCount {
    DigitCountStatus status;
    std::size_t value;  // meaningful only when valid
};

// Trimmed, non-empty and made of decimal digits of any script; leading zeros allowed.
DigitCount parse_digit_count(std::string_view text);
// The message for a count that is not valid.
std::string digit_count_message(DigitCountStatus status, const NumberingWords& words = {});

// The first number of a numbering. Counting on from the largest still fits 64 bits for any folder, and no
// one numbers from further.
inline constexpr std::uint64_t max_start_number = 999'999'999'999'999'999;

enum class StartNumberStatus { valid, not_integer, too_large };

struct StartNumber {
    StartNumberStatus status;
    std::uint64_t value;  // meaningful only when valid
};

// Trimmed, non-empty and made of decimal digits of any script; leading zeros allowed; at most
// max_start_number.
StartNumber parse_start_number(std::string_view text);
// The message for a start number that is not valid.
std::string start_number_message(StartNumberStatus status, const NumberingWords& words = {});

// The number in decimal, filled with leading zeros up to `digit_count` when `pad_zero`; never cut.
std::string number_text(std::uint64_t number, bool pad_zero, std::size_t digit_count);

struct NumberingSettings {
    engine::TargetKind target = engine::TargetKind::file;
    std::string prefix;
    bool pad_zero = true;
    std::size_t digit_count = 3;
};

// The new name of the item that gets `number` (the position counted from 1, or from the start number:
// the i-th item, counting from 0, gets start + i): prefix, number and, for a file, the extension of its
// current name in the case in which it stands there.
std::string numbered_new_name(std::string_view current_name, std::uint64_t number, const NumberingSettings& settings);

// The removal text cut at every comma, ASCII or full-width, each piece trimmed, empty pieces dropped, order and
// repeats kept.
std::vector<std::string> removal_patterns(std::string_view removal_text);

// The current name with every pattern removed from its base (case-insensitively, one left-to-right pass per
// pattern), white-space runs collapsed to one space and spaces and dots stripped from the ends. A file's
// extension is left exactly as it stands.
std::string removal_new_name(std::string_view current_name, engine::TargetKind target,
                             const std::vector<std::string>& patterns);

// The pairs a numbering run hands the engine: each item, in the order given, with the new name of its
// number, counted from `first_number`.
std::vector<engine::RenamePair> numbering_pairs(const std::vector<std::string>& items,
                                                const NumberingSettings& settings, std::uint64_t first_number = 1);
// The pairs a removal run hands the engine: the items whose name the removal changes.
std::vector<engine::RenamePair> removal_pairs(const std::vector<std::string>& items, engine::TargetKind target,
                                              const std::vector<std::string>& patterns);

std::string numbering_summary(const std::vector<engine::RenamePair>& pairs, const engine::RenameResult& result,
                              const NumberingWords& words = {});
std::string removal_summary(const std::vector<engine::RenamePair>& pairs, const engine::RenameResult& result,
                            int unchanged, const NumberingWords& words = {});
// The summary of random renaming, which counts its failures without details; items it had to leave under
// temporary names are named by their count.
std::string random_summary(const engine::RenameResult& result, const NumberingWords& words = {});

}  // namespace numbering
