#pragma once

#include <string_view>

namespace spreadsheet {

class ZipEntry;

// Receives the events of one XML part. Element and attribute names arrive without their namespace
// prefix, since writers differ in the prefixes they choose. A handler reports bad content by throwing
// ReadError; the parser stops and passes the exception on.
class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    // `attributes` alternates names and values and ends with a null pointer, as expat gives them.
    virtual void start_element(std::string_view name, const char** attributes) = 0;
    virtual void end_element(std::string_view name) = 0;
    virtual void text(std::string_view) {}
};

// The value of the attribute with this local name, or an empty view.
std::string_view attribute(const char** attributes, std::string_view name);

// Parses an entry as it inflates, so a part never has to be held in memory whole.
void parse_xml(ZipEntry& entry, XmlHandler& handler);

}  // namespace spreadsheet
