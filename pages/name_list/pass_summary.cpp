/*
 * Builds the closing text of a copy pass and decides whether the pass counts as done. Both read
 * the same copied_count and failed_count, so text and verdict rest on the same figures.
 */
#include "pages/name_list/pass_summary.h"

#include "engine/rename/outcome_text.h"
#include "engine/text/path_text.h"
#include "engine/text/phrase.h"
#include "pages/name_list/pair_wording.h"

namespace name_list {

std::string pass_summary(const PassRequest& request, const PassResult& result, const NameListWords& words) {
    using engine::text::fill_in;
    const std::string output_folder = engine::utf8_from_path(request.output_folder);
    const std::string counts =
        fill_in(words.counts, {std::to_string(copied_count(result)), std::to_string(failed_count(result))});
    std::string text;
    if (result.mode == CopyMode::single_source) {
        // front() needs a non-empty item_names, so a single-source request must carry its source
        // as the first entry.
        text =
            fill_in(words.single_source_done, {engine::shown_name(request.item_names.front()), output_folder, counts});
    } else {
        text = fill_in(words.list_done, {output_folder, counts});
        if (result.skipped > 0) text += fill_in(words.not_processed, {std::to_string(result.skipped)});
    }
    // The cancelled note belongs to the first sentence, so it goes in before summary_end; the
    // failure details follow.
    if (result.cancelled) text += words.cancelled;
    return text + words.summary_end +
           engine::failure_details_block(failure_lines(result.pairs, result.mode, words), words.outcome);
}

// Skipped items do not count against a pass: 3 copied, 0 failed and 2 skipped is still done.
bool pass_succeeded(const PassResult& result) {
    return copied_count(result) > 0 && failed_count(result) == 0 && !result.cancelled;
}

}  // namespace name_list
