#pragma once

#include <string>
#include <vector>

#include "pages/name_list/name_list_pass.h"

namespace name_list {

// "\n\n失败详情（部分）：\n" and the first 10 error lines, with the count of the rest; empty without errors.
std::string failure_details_block(const std::vector<std::string>& errors);

// The text of the box that ends a pass which ran, in the wording of its mode.
std::string pass_summary(const PassRequest& request, const PassResult& result);

// Only a pass that copied something and failed nothing is reported as done; every other is a warning.
bool pass_succeeded(const PassResult& result);

}  // namespace name_list
