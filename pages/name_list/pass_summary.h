#pragma once

#include <string>

#include "pages/name_list/name_list_pass.h"
#include "pages/name_list/name_list_words.h"

namespace name_list {

// The text of the box that ends a pass which ran, in the wording of its mode, made from the pass's
// records; a cancelled pass says so after its counts.
std::string pass_summary(const PassRequest& request, const PassResult& result, const NameListWords& words = {});

// Only a pass that copied something, failed nothing and ran to its end is reported as done; every other
// is a warning.
bool pass_succeeded(const PassResult& result);

}  // namespace name_list
