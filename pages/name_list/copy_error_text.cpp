/*
 * Builds the text for failed copies in layers, from one path and error code up to a summary of
 * many failures. The phrases and separators come from the caller's words.
 */
#include "pages/name_list/copy_error_text.h"

#include "engine/rename/outcome_text.h"
#include "engine/text/path_text.h"
#include "engine/text/phrase.h"

namespace name_list {

std::string describe_error(const std::filesystem::path& path, std::error_code error, const NameListWords& words) {
    return engine::text::fill_in(words.copy_failure,
                                 {engine::system_error_text(error, words.outcome), engine::utf8_from_path(path)});
}

std::string describe_copy_failure(const engine::fs::CopyFailure& failure, const NameListWords& words) {
    return describe_error(failure.path, failure.error, words);
}

std::string describe_copy_failures(const std::vector<engine::fs::CopyFailure>& first, std::size_t count,
                                   const NameListWords& words) {
    // Both must be 1: with a count of 5 and one failure held, the text still has to give the
    // total.
    if (count == 1 && first.size() == 1) return describe_copy_failure(first.front(), words);
    std::string failures;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (i > 0) failures += words.failure_separator;
        failures += describe_copy_failure(first[i], words);
    }
    // With a count of 12 and 3 held, the three are joined and more_failures follows; with a count
    // of 3 nothing is added.
    if (count > first.size()) failures += words.more_failures;
    return engine::text::fill_in(words.entries_failed, {std::to_string(count), failures});
}

}  // namespace name_list
