/*
 * Compares two folders by asking the file system, not by comparing the text of their paths.
 */
#include "pages/name_list/listed_folder.h"

#include <system_error>

namespace name_list {

bool is_listed_folder(const std::optional<std::filesystem::path>& listed, const std::filesystem::path& named) {
    if (!listed) return false;
    std::error_code ec;
    // A failed lookup counts as a different folder instead of throwing.
    return std::filesystem::equivalent(*listed, named, ec) && !ec;
}

}  // namespace name_list
