/*
 * Turns the finished result of a copy pass into a journal record. Each pair becomes one
 * engine::CopyEntry, either a failure with its reason text or a made copy with a stamp read from
 * the output folder. record_pass puts the entries under a header with both folders and the counts,
 * and hands everything to engine::write_copy_record. Because the stamps are read from disk here,
 * the record has to be made before anything else changes the copies.
 */
#include "pages/name_list/pass_record.h"

#include <vector>

#include "engine/copies/copy_record.h"
#include "engine/copies/copy_stamp.h"
#include "engine/rename/outcome_text.h"
#include "engine/text/path_text.h"
#include "engine/text/phrase.h"
#include "pages/name_list/pair_wording.h"

namespace name_list {
namespace {

engine::CopyEntry entry_of(const PairRecord& pair, const PassRequest& request, CopyMode mode,
                           const NameListWords& words) {
    engine::CopyEntry entry;
    entry.source_name = pair.source_name;
    // For these two reasons the entry shows the name as typed; any other pair, failed or made,
    // shows its final name.
    const bool refused_as_typed =
        pair.reason == PairReason::invalid_name || pair.reason == PairReason::windows_cannot_hold;
    entry.copy_name = refused_as_typed ? pair.typed_name : pair.final_name;
    // A failed pair leaves without being marked as made, so the disk is read only for copies that
    // exist by the pass's account.
    if (pair.reason != PairReason::none) {
        entry.failure = reason_text(pair, mode, words);
        return entry;
    }
    // A copy removed before it could be stamped has nothing left to take away; it is recorded as made
    // with an empty stamp, which no entry on disk matches.
    entry.made = true;
    entry.stamp = engine::stamp_of(request.output_folder, pair.final_name).value_or(engine::CopyStamp{});
    return entry;
}

// A folder as an absolute path, so that the record names it wherever the program is started from.
std::string absolute_folder(const std::filesystem::path& folder) {
    if (engine::is_absolute_path(folder)) return engine::utf8_from_path(folder);
    std::error_code ec;
    // With the error_code overload a failed lookup of the current directory is reported in ec, and
    // the folder is then recorded as given. Otherwise "a/../copies" started from "/home" becomes
    // "/home/copies".
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    return engine::utf8_from_path(ec ? folder : absolute.lexically_normal());
}

}  // namespace

std::error_code record_pass(const std::filesystem::path& journal_folder, const PassRequest& request,
                            const PassResult& result, std::chrono::system_clock::time_point started,
                            const NameListWords& words) {
    // The default error_code reads as success, so having nothing to record is not reported as a
    // failure.
    if (journal_folder.empty() || result.pairs.empty()) return {};
    engine::CopyPass pass;
    pass.started = started;
    pass.single_source = result.mode == CopyMode::single_source;
    pass.cancelled = result.cancelled;
    pass.source_folder = absolute_folder(request.source_folder);
    pass.output_folder = absolute_folder(request.output_folder);
    pass.copied = copied_count(result);
    pass.failed = failed_count(result);
    std::vector<engine::CopyEntry> entries;
    entries.reserve(result.pairs.size());
    for (const PairRecord& pair : result.pairs) entries.push_back(entry_of(pair, request, result.mode, words));
    std::error_code error;
    engine::write_copy_record(journal_folder, pass, entries, error);
    return error;
}

std::string unrecorded_note(const std::error_code& error, const NameListWords& words) {
    return "\n\n" + engine::text::fill_in(words.unrecorded, {engine::system_error_text(error, words.outcome)});
}

}  // namespace name_list
