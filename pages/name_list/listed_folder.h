#pragma once

#include <filesystem>
#include <optional>

namespace name_list {

// Whether the list was made of the folder the field names now, however the two paths are spelled (a
// trailing separator, a link to it). A list made of no folder belongs to none.
bool is_listed_folder(const std::optional<std::filesystem::path>& listed, const std::filesystem::path& named);

}  // namespace name_list
