/*
 * Turns the outcome of a run, or of a refused take-back, into text in the words of the
 * OutcomeWords passed in. The failure lines start from result.failures: each index picks a pair
 * and its record, the record's reason is put into words, and a note on where the item rests
 * follows when that is neither its old nor its final name. File and folder names pass through
 * shown_name before they enter a phrase. The functions keep no state, so the pairs and the result
 * must belong to the same run.
 */
#include "engine/rename/outcome_text.h"

#include <algorithm>
#include <string>

#include "engine/names/name_rules.h"
#include "engine/text/phrase.h"
#include "engine/text/unicode_text.h"

namespace engine {
namespace {

using text::fill_in;

// With 13 failure lines, the first 10 are printed and the closing phrase counts the other 3.
constexpr std::size_t shown_error_lines = 10;

// The phrase is held as a pointer to a member, so one constant table serves whichever set of words
// the caller brings.
struct KnownError {
    std::errc condition;
    std::string OutcomeWords::*text;
};

// Searched from the top, first match wins. Conditions a user would handle alike share one phrase.
constexpr KnownError known_errors[] = {
    {std::errc::permission_denied, &OutcomeWords::no_permission},
    {std::errc::operation_not_permitted, &OutcomeWords::no_permission},
    {std::errc::read_only_file_system, &OutcomeWords::read_only},
    {std::errc::no_space_on_device, &OutcomeWords::no_space},
    {std::errc::filename_too_long, &OutcomeWords::name_too_long},
    {std::errc::device_or_resource_busy, &OutcomeWords::in_use},
    {std::errc::text_file_busy, &OutcomeWords::in_use},
    {std::errc::no_such_file_or_directory, &OutcomeWords::missing},
    {std::errc::file_exists, &OutcomeWords::target_exists},
    {std::errc::directory_not_empty, &OutcomeWords::target_exists},
    {std::errc::cross_device_link, &OutcomeWords::across_drives},
};

// The part of a line after "：" that the record's reason gives, without the note on where the item rests.
std::string plain_reason(const std::vector<RenamePair>& pairs, const RenameResult& result, std::size_t i,
                         const OutcomeWords& words) {
    const ItemRecord& r = result.items[i];
    // Called only by the reasons whose phrase has a place for a system error; the other reasons
    // never restore one.
    const auto error = [&] { return system_error_text(fs::restore_error(r.error), words); };
    switch (r.reason) {
        case Reason::none: return {};
        case Reason::repeated_source: return words.repeated_source;
        // The record holds only the reason, so the name is checked again here to learn which rule
        // it broke.
        case Reason::invalid_name: return verdict_text(is_valid_name(final_name_of(pairs, result, i)), words.names);
        case Reason::windows_cannot_hold: return words.windows_cannot_hold;
        case Reason::name_too_long: return words.name_too_long;
        case Reason::source_missing: return words.source_missing;
        case Reason::repeated_target: return words.repeated_target;
        case Reason::target_exists: return words.target_exists;
        case Reason::temporary_move_failed: return fill_in(words.temporary_move_failed, {error()});
        case Reason::final_move_failed: return fill_in(words.final_move_failed, {error()});
        case Reason::journal_unwritable: return fill_in(words.journal_unwritable, {error()});
        case Reason::cancelled: return words.not_put_back;
        case Reason::not_found: return words.not_found;
        case Reason::changed_since: return words.changed_since;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return {};
}

// Whether a line names the item alone: the failures about its current name rather than a new one.
bool about_item_alone(Reason reason) {
    return reason == Reason::repeated_source || reason == Reason::source_missing || reason == Reason::not_found;
}

}  // namespace

// Makes a name printable on one line; the result is for display and may no longer match the entry
// on disk. A newline (0x0A) becomes U+240A, so it cannot split a failure line.
std::string shown_name(std::string_view name) {
    std::string shown;
    shown.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        // This call moves i forward; the loop has no other step.
        const char32_t c = text::next_code_point(name, i);
        // These are surrogate values, which valid UTF-8 cannot carry, so the replacement character
        // stands in for them.
        if (c >= 0xDC80 && c <= 0xDCFF) {
            text::append_utf8(shown, 0xFFFD);
        } else if (c < 0x20) {
            text::append_utf8(shown, 0x2400 + c);
        } else if (c == 0x7F) {
            // DEL needs its own case: its symbol, U+2421, does not follow the 0x2400 + c pattern
            // of the other control characters.
            text::append_utf8(shown, 0x2421);
        } else {
            text::append_utf8(shown, c);
        }
    }
    return shown;
}

std::string system_error_text(const std::error_code& ec, const OutcomeWords& words) {
    std::string own = ec.message();
    for (const KnownError& known : known_errors) {
        // Comparing with std::errc goes through the error's category, so a platform's own code
        // matches its portable condition. The system's message is handed on as the second
        // argument, beside the friendlier phrase.
        if (ec == known.condition) return fill_in(words.known_error, {words.*known.text, own});
    }
    // An error outside the table is shown in the system's words alone.
    return own;
}

std::string reason_text(const std::vector<RenamePair>& pairs, const RenameResult& result, std::size_t i,
                        const OutcomeWords& words) {
    const ItemRecord& r = result.items[i];
    std::string text = plain_reason(pairs, result, i, words);
    // Without a failure there is no text, whatever the rest says.
    if (r.reason == Reason::none) return text;
    // Only these two rests add a note; an item under its old or its final name gets none.
    if (r.rest == Rest::other_name)
        text += fill_in(words.rests_under_other_name, {shown_name(rest_name_of(pairs, result, i))});
    if (r.rest == Rest::temporary_name)
        text += fill_in(words.rests_under_temporary_name, {shown_name(rest_name_of(pairs, result, i))});
    return text;
}

// Uses i for both the pair and its record, so it takes an index into the pairs, not a position in
// result.failures.
std::string failure_line(const std::vector<RenamePair>& pairs, const RenameResult& result, std::size_t i,
                         const OutcomeWords& words) {
    const ItemRecord& r = result.items[i];
    const std::string old_name = shown_name(pairs[i].old_name);
    const std::string reason = reason_text(pairs, result, i, words);
    // This phrase takes two arguments and the one below three, so a reason added to
    // about_item_alone also changes which phrase is filled.
    if (about_item_alone(r.reason)) return fill_in(words.line_of_item_alone, {old_name, reason});
    return fill_in(words.line_with_new_name, {old_name, shown_name(final_name_of(pairs, result, i)), reason});
}

std::vector<std::string> failure_lines(const std::vector<RenamePair>& pairs, const RenameResult& result,
                                       const OutcomeWords& words) {
    std::vector<std::string> lines;
    lines.reserve(result.failures.size());
    // Lines follow the order in which failures were recorded, which need not be the order of the
    // pairs.
    for (const std::uint32_t i : result.failures) lines.push_back(failure_line(pairs, result, i, words));
    return lines;
}

// An empty text means the take-back was not refused; each other refusal names the folder in its
// phrase.
std::string refusal_text(const TakeBack& back, const OutcomeWords& words) {
    const auto said = [&](const std::string& phrase) { return fill_in(phrase, {shown_name(back.folder)}); };
    switch (back.refusal) {
        case TakeBack::Refusal::none: return {};
        case TakeBack::Refusal::damaged: return said(words.journal_damaged);
        case TakeBack::Refusal::already_ended: return said(words.already_ended);
        case TakeBack::Refusal::not_finished: return said(words.not_finished);
        case TakeBack::Refusal::already_undone: return said(words.already_undone);
        case TakeBack::Refusal::in_use: return said(words.run_in_use);
        case TakeBack::Refusal::folder_missing: return said(words.folder_missing);
        case TakeBack::Refusal::other_folder: return said(words.other_folder);
    }
    return {};
}

std::vector<std::string> failure_lines(const TakeBack& back, const OutcomeWords& words) {
    // The indexes in this result refer to the take-back's own pairs, not to those of the run being
    // undone.
    return failure_lines(back.pairs, back.result, words);
}

// Starts with a blank line and ends without a newline, so it can be appended straight to a
// summary. No lines give an empty text, so the heading never stands alone.
std::string failure_details_block(const std::vector<std::string>& lines, const OutcomeWords& words) {
    if (lines.empty()) return {};
    std::string block = "\n\n" + words.details_heading + "\n";
    const std::size_t shown = std::min(lines.size(), shown_error_lines);
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) block += "\n";
        block += lines[i];
    }
    if (lines.size() > shown) block += "\n" + fill_in(words.more_not_shown, {std::to_string(lines.size() - shown)});
    return block;
}

}  // namespace engine
