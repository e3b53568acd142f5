/*
 * Joins error lines under a heading and caps how many appear, so a long list cannot swamp the
 * summary.
 */
#include "engine/failure_details.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t shown_error_lines = 10;

}  // namespace

std::string failure_details_block(const std::vector<std::string>& errors) {
    if (errors.empty()) return {};
    std::string block = "\n\n失败详情（部分）：\n";
    const std::size_t shown = std::min(errors.size(), shown_error_lines);
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) block += "\n";
        block += errors[i];
    }
    // With 13 errors this reports 3 left out; with exactly 10 it adds nothing.
    if (errors.size() > shown) block += "\n... 还有 " + std::to_string(errors.size() - shown) + " 条未显示";
    return block;
}

}  // namespace engine
