#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/journal/journal.h"
#include "engine/rename/outcome_words.h"
#include "engine/rename/rename_engine.h"

// The one place where records become the sentences the user reads: the engine and its callers hand
// records around, and nothing parses a sentence back (a name may hold " -> " or "："). Texts are UTF-8,
// in the phrases of `words`, Simplified Chinese unless a caller passes a translation.
namespace engine {

// A name as a report line shows it: control characters as their visible symbols (U+2400 + the code,
// U+2421 for DEL) and bytes that are not UTF-8 as U+FFFD. Only for showing: the records keep the bytes.
std::string shown_name(std::string_view name);

// A system error as the user reads it: the words' text for the errors users meet (no permission,
// read-only, no space, name too long, in use, missing, exists, across drives, and their Windows
// counterparts) with the system's own text after it in parentheses; the system's text alone for the others.
std::string system_error_text(const std::error_code& ec, const OutcomeWords& words = {});

// What is said of pair i after its names: "目标已存在", "临时改名失败：…（…）", with the note on where the
// item rests when that is neither its old nor its final name. Empty for a pair that did not fail.
std::string reason_text(const std::vector<RenamePair>& pairs, const RenameResult& result, std::size_t i,
                        const OutcomeWords& words = {});

// The line of a failed pair: "{old} -> {new}：{reason}" or, for the failures about the item itself,
// "{old}：{reason}".
std::string failure_line(const std::vector<RenamePair>& pairs, const RenameResult& result, std::size_t i,
                         const OutcomeWords& words = {});
// The lines of every failure, in the order the failures arose.
std::vector<std::string> failure_lines(const std::vector<RenamePair>& pairs, const RenameResult& result,
                                       const OutcomeWords& words = {});

// Why a restore or an undo changed nothing; empty when it was not refused.
std::string refusal_text(const TakeBack& back, const OutcomeWords& words = {});
// The lines of a restore's or an undo's failures.
std::vector<std::string> failure_lines(const TakeBack& back, const OutcomeWords& words = {});

// The block a summary ends with when something failed: "\n\n失败详情（部分）：\n", the first ten lines and,
// when there are more, how many were left out. Empty without lines.
std::string failure_details_block(const std::vector<std::string>& lines, const OutcomeWords& words = {});

}  // namespace engine
