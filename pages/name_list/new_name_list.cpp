/*
 * Turns typed or pasted text into the ordered names of a pass; text of blank lines alone gives an
 * empty vector.
 */
#include "pages/name_list/new_name_list.h"

#include "engine/text/unicode_text.h"

namespace name_list {

std::vector<std::string> parse_new_names(std::string_view text) {
    std::vector<std::string> names;
    for (const auto& line : engine::text::split_lines(text)) {
        std::string name = engine::text::trim(line);
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace name_list
