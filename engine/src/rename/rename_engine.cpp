/*
 * Resolves the names an item record refers to, and offers the calls that plan or execute a batch.
 * A record stores positions in result.texts rather than names, and falls back on the caller's
 * pairs, so both must come from the same run.
 */
#include "engine/rename/rename_engine.h"

#include "engine/listing/folder_snapshot.h"
#include "engine/text/unicode_text.h"
#include "rename/execution.h"

namespace engine {

std::string final_name_of(const std::vector<RenamePair>& pairs, const RenameResult& result, std::size_t i) {
    const ItemRecord& record = result.items[i];
    // Positions count from 1 so that 0 can mean no text: final_text 3 reads texts[2].
    if (record.final_text != 0) return result.texts[record.final_text - 1];
    return text::trim(pairs[i].new_name);
}

std::string rest_name_of(const std::vector<RenamePair>& pairs, const RenameResult& result, std::size_t i) {
    const ItemRecord& record = result.items[i];
    switch (record.rest) {
        case Rest::old_name: return pairs[i].old_name;
        case Rest::final_name: return final_name_of(pairs, result, i);
        case Rest::other_name:
        // Both rests need a recorded text; a rest_text of 0 would index far outside the list.
        case Rest::temporary_name: return result.texts[record.rest_text - 1];
    }
    return pairs[i].old_name;
}

RenameResult plan_two_phase_rename(const std::filesystem::path& folder, const std::vector<RenamePair>& rename_pairs,
                                   ConflictMode conflict_mode, AutoSuffixMode auto_suffix_mode) {
    return FolderSnapshot(folder).plan(rename_pairs, conflict_mode, auto_suffix_mode);
}

RenameResult execute_two_phase_rename(const std::filesystem::path& folder, const std::vector<RenamePair>& rename_pairs,
                                      ConflictMode conflict_mode, AutoSuffixMode auto_suffix_mode,
                                      const RunOptions& options) {
    run::Policy policy;
    // Only the kind is set; the other fields keep the defaults of an ordinary run, with no
    // surfacing items and no dealt numbers.
    policy.kind = options.kind;
    return run::execute(folder, rename_pairs, conflict_mode, auto_suffix_mode, options, policy);
}

}  // namespace engine
