#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "pages/name_list/name_list_pass.h"
#include "pages/name_list/name_list_words.h"

// What a copy pass leaves in the journal folder once it is over (engine/copy_record.h), made from the
// pass's records: the list of past runs shows it, and can take its copies away while they stay unchanged.
namespace name_list {

// Stamps every copy the pass made as it is now, right after the pass, and writes the record; a pass that
// took up no pair leaves none.
// Each failure is kept as the text of its reason in `words`, which the list shows as it was written.
std::error_code record_pass(const std::filesystem::path& journal_folder, const PassRequest& request,
                            const PassResult& result, std::chrono::system_clock::time_point started,
                            const NameListWords& words = {});

// What the pass's summary adds when its record could not be written.
std::string unrecorded_note(const std::error_code& error, const NameListWords& words = {});

}  // namespace name_list
