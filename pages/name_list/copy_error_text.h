#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/fs/file_copy.h"
#include "pages/name_list/name_list_words.h"

namespace name_list {

// "{system error text}: {path}", the {e} of the page's messages, the error in the words with the system's
// own text in parentheses (engine::system_error_text).
std::string describe_error(const std::filesystem::path& path, std::error_code error, const NameListWords& words = {});
std::string describe_copy_failure(const engine::fs::CopyFailure& failure, const NameListWords& words = {});
// A folder copy may fail at many entries: `count` in all, of which `first` holds the first few. The text
// counts them and names those few, so that one error line stays readable however large the tree.
std::string describe_copy_failures(const std::vector<engine::fs::CopyFailure>& first, std::size_t count,
                                   const NameListWords& words = {});

}  // namespace name_list
