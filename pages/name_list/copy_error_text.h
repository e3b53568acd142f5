#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/file_copy.h"

namespace name_list {

// "{system message}: {path}", the {e} of the page's messages.
std::string describe_error(const std::filesystem::path& path, std::error_code error);
std::string describe_copy_failure(const engine::fs::CopyFailure& failure);
// A folder copy may fail at many entries; the text counts them and names the first few, so that one error
// line stays readable however large the tree.
std::string describe_copy_failures(const std::vector<engine::fs::CopyFailure>& failures);

}  // namespace name_list
