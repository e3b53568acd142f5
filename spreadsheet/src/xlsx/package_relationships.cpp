/*
 * Reads the relationships that a package part declares and turns their targets into part names
 * inside the zip. The name of the relationships part is derived from the source part, looked up in
 * the archive and parsed; external targets are dropped on the way. Resolution decodes the target,
 * joins it to the source part's folder and then removes dot segments, in that order. Callers pick
 * a relationship by the last segment of its type.
 */
#include "xlsx/package_relationships.h"

#include "hex_digit.h"
#include "spreadsheet/workbook_reader.h"
#include "xlsx/xlsx_limits.h"
#include "xlsx/xml_parser.h"
#include "xlsx/zip_archive.h"

namespace spreadsheet {

namespace {

class RelationshipsHandler : public XmlHandler {
public:
    RelationshipsHandler(const std::string& source_part, std::vector<Relationship>& out)
        : source_part_(source_part), out_(out) {}

    void start_element(std::string_view name, const char** attributes) override {
        // An external target points outside the package, so resolving it as a part name would be
        // meaningless. Skipped entries don't count towards the limit.
        if (name != "Relationship" || attribute(attributes, "TargetMode") == "External") return;
        if (out_.size() == kMaxRelationships) {
            throw ReadError(ReadFault::too_many_relationships, {source_part_, std::to_string(kMaxRelationships)});
        }
        out_.push_back({std::string(attribute(attributes, "Id")), std::string(attribute(attributes, "Type")),
                        resolve_part_name(source_part_, attribute(attributes, "Target"))});
    }
    void end_element(std::string_view) override {}

private:
    const std::string& source_part_;
    std::vector<Relationship>& out_;
};

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; the empty name of the package itself gives
// "_rels/.rels".
std::string relationships_part_of(const std::string& part) {
    const std::size_t slash = part.rfind('/');
    if (slash == std::string::npos) return "_rels/" + part + ".rels";
    return part.substr(0, slash) + "/_rels/" + part.substr(slash + 1) + ".rels";
}

// Targets are URIs: "%20" in a target is a space in the part name.
std::string percent_decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both hex digits must lie within the text, so a trailing "%2" or a "%zz" is kept
        // literally.
        if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
            out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
            i += 2;
        } else {
            out += text[i] == '\\' ? '/' : text[i];
        }
    }
    return out;
}

}  // namespace

std::vector<Relationship> read_relationships(const ZipArchive& archive, const std::string& source_part) {
    std::vector<Relationship> relationships;
    const auto stored = archive.find(relationships_part_of(source_part));
    // A part without relationships is normal, so an absent part gives an empty list and no error.
    if (!stored) return relationships;
    ZipEntry entry = archive.open(*stored, kSmallPartLimitBytes);
    RelationshipsHandler handler(source_part, relationships);
    parse_xml(entry, handler);
    return relationships;
}

// From "xl/worksheets/sheet1.xml", the target "../my%20part.xml" is joined as "xl/worksheets/../my
// part.xml" and comes out as "xl/my part.xml". The result has no leading slash, even for an
// absolute target.
std::string resolve_part_name(std::string_view source_part, std::string_view target) {
    const std::string decoded = percent_decoded(target);
    std::string joined;
    if (!decoded.empty() && decoded.front() == '/') {
        joined = decoded;
    } else {
        const std::size_t slash = source_part.rfind('/');
        joined =
            (slash == std::string_view::npos ? std::string() : std::string(source_part.substr(0, slash + 1))) + decoded;
    }
    std::vector<std::string> segments;
    std::size_t start = 0;
    // The last segment ends at the size of the text, which moves start one past it and ends the
    // loop. An empty text makes one pass with an empty segment, which is dropped.
    while (start <= joined.size()) {
        std::size_t end = joined.find('/', start);
        if (end == std::string::npos) end = joined.size();
        const std::string segment = joined.substr(start, end - start);
        if (segment == "..") {
            // A ".." at the root has nothing to remove and is ignored, so a name can't climb above
            // the package.
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string part;
    for (const auto& segment : segments) {
        if (!part.empty()) part += '/';
        part += segment;
    }
    return part;
}

// The character before the match must be a slash: "styles" matches a type ending in "/styles" but
// not one ending in "/mystyles". Requiring the type to be longer than the kind keeps that
// character's index in range.
bool is_relationship_type(const Relationship& relationship, std::string_view kind) {
    const std::string_view type = relationship.type;
    return type.size() > kind.size() && type.substr(type.size() - kind.size()) == kind &&
           type[type.size() - kind.size() - 1] == '/';
}

}  // namespace spreadsheet
