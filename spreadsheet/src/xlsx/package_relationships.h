#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace spreadsheet {

class ZipArchive;

// One relationship of a package part, its target already turned into a part name inside the zip.
struct Relationship {
    std::string id;
    std::string type;
    std::string part;
};

// The relationships of `source_part` ("" for the package itself); none when it declares none.
std::vector<Relationship> read_relationships(const ZipArchive& archive, const std::string& source_part);

// Resolves a relationship target, relative to the source part's folder or absolute from the package root.
std::string resolve_part_name(std::string_view source_part, std::string_view target);

// Whether the relationship type is the one named by its last path segment ("worksheet", "styles", ...);
// the transitional and strict schemas spell the same types under different roots.
bool is_relationship_type(const Relationship& relationship, std::string_view kind);

}  // namespace spreadsheet
