#pragma once

#include <string>
#include <vector>

namespace engine {

// The block a summary ends with when something failed: "\n\n失败详情（部分）：\n", the first ten error lines
// and, when there are more, how many were left out. Empty without errors.
std::string failure_details_block(const std::vector<std::string>& errors);

}  // namespace engine
