/*
 * Escapes text for XML by copying each run of ordinary characters in one piece and putting an
 * entity between the runs.
 */
#include "xml_text.h"

namespace spreadsheet {

void append_xml_text(std::string& out, std::string_view text) {
    std::size_t plain = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != '&' && c != '<' && c != '>') continue;
        out.append(text.substr(plain, at - plain));
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;";
        plain = at + 1;
    }
    // The tail after the last escaped character, or the whole text if there was none.
    out.append(text.substr(plain));
}

}  // namespace spreadsheet
