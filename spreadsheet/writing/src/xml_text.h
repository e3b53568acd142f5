#pragma once

#include <string>
#include <string_view>

namespace spreadsheet {

// Appends `text` as XML character data: "&", "<" and ">" as entities, everything else as it is.
void append_xml_text(std::string& out, std::string_view text);

}  // namespace spreadsheet
