/*
 * Turns copy errors into text for one message, each as the system's wording followed by the path
 * in UTF-8. The other functions build on describe_error(), so single and listed failures read
 * alike.
 */
#include "pages/name_list/copy_error_text.h"

#include <algorithm>

#include "engine/path_text.h"

namespace name_list {
namespace {

constexpr std::size_t failures_named = 3;

}  // namespace

std::string describe_error(const std::filesystem::path& path, std::error_code error) {
    return error.message() + ": " + engine::utf8_from_path(path);
}

std::string describe_copy_failure(const engine::fs::CopyFailure& failure) {
    return describe_error(failure.path, failure.error);
}

std::string describe_copy_failures(const std::vector<engine::fs::CopyFailure>& failures) {
    // A lone failure is described without a count in front.
    if (failures.size() == 1) return describe_copy_failure(failures.front());
    std::string text = std::to_string(failures.size()) + " 个条目复制失败：";
    const std::size_t named = std::min(failures.size(), failures_named);
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0) text += "；";
        text += describe_copy_failure(failures[i]);
    }
    // Five failures give the count, three descriptions and this ellipsis; exactly three give no
    // ellipsis.
    if (failures.size() > named) text += "；……";
    return text;
}

}  // namespace name_list
