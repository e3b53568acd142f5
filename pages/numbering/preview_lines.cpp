/*
 * Asks for each line in turn from 0 up; an empty preview gives an empty vector.
 */
#include "pages/numbering/preview_lines.h"

namespace numbering {

std::vector<std::string> all_lines(const PreviewLines& lines) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) out.push_back(lines.line(i));
    return out;
}

}  // namespace numbering
