/*
 * Turns the error code of a failed export into text built from the caller's words. The category is
 * judged first, since the same number means different things in different categories; only generic
 * and system codes go on to the list of conditions. write_failure_text puts the path in front of
 * the reason found that way.
 */
#include "spreadsheet/writing/write_failure_text.h"

#include "engine/text/path_text.h"
#include "engine/text/phrase.h"
#include "spreadsheet/writing/xlsx_writer.h"
#include "xlsx_error_text.h"

namespace spreadsheet {

std::string write_failure_reason(std::error_code error, const WriteWords& words) {
    if (error.category() == xlsx_error_category()) return xlsx_error_text(error.value(), words);
    if (error.category() != std::generic_category() && error.category() != std::system_category()) {
        return error.message();
    }
    // The portable condition lets one list serve both platforms: EACCES on POSIX and
    // ERROR_ACCESS_DENIED on Windows both become permission_denied.
    const std::error_condition condition = error.default_error_condition();
    if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted) {
        return words.no_permission;
    }
    if (condition == std::errc::read_only_file_system) return words.read_only;
    if (condition == std::errc::no_space_on_device) return words.no_space;
    if (condition == std::errc::file_exists) return words.file_exists;
    if (condition == std::errc::is_a_directory) return words.folder_in_the_way;
    if (condition == std::errc::no_such_file_or_directory) return words.folder_missing;
    if (condition == std::errc::not_a_directory) return words.not_a_folder;
    if (condition == std::errc::filename_too_long) return words.name_too_long;
    if (condition == std::errc::not_enough_memory) return words.out_of_memory;
    if (condition == std::errc::io_error) return words.disk_error;
    if (condition == std::errc::operation_canceled) return words.cancelled;
    // The number goes in beside the message, so that an error without words of its own can still
    // be told apart.
    return engine::text::fill_in(words.other_error, {error.message(), std::to_string(error.value())});
}

std::string write_failure_text(const WriteFailure& failure, const WriteWords& words) {
    return engine::text::fill_in(words.export_failed,
                                 {engine::utf8_from_path(failure.path), write_failure_reason(failure.error, words)});
}

}  // namespace spreadsheet
