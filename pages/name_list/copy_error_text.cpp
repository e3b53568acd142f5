#include "pages/name_list/copy_error_text.h"

#include "engine/rename/outcome_text.h"
#include "engine/text/path_text.h"

namespace name_list {

std::string describe_error(const std::filesystem::path& path, std::error_code error) {
    return engine::system_error_text(error) + ": " + engine::utf8_from_path(path);
}

std::string describe_copy_failure(const engine::fs::CopyFailure& failure) {
    return describe_error(failure.path, failure.error);
}

std::string describe_copy_failures(const std::vector<engine::fs::CopyFailure>& first, std::size_t count) {
    if (count == 1 && first.size() == 1) return describe_copy_failure(first.front());
    std::string text = std::to_string(count) + " 个条目复制失败：";
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (i > 0) text += "；";
        text += describe_copy_failure(first[i]);
    }
    if (count > first.size()) text += "；……";
    return text;
}

}  // namespace name_list
