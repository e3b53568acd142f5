/*
 * Finds the stored parts needed to read the first worksheet of an .xlsx package. The path runs
 * from the package relationships to the workbook part, then through the workbook's own
 * relationships to the sheet, the shared strings and the styles. Sheets are matched to parts by
 * relationship id and tried in tab order. Names found in relationships are looked up in the
 * archive, and the names the archive returns are the ones stored in the layout. A missing workbook
 * or sheet raises an error, while missing strings or styles leave their field empty.
 */
#include "xlsx/workbook_layout.h"

#include <algorithm>
#include <vector>

#include "spreadsheet/workbook_reader.h"
#include "xlsx/package_relationships.h"
#include "xlsx/xlsx_limits.h"
#include "xlsx/xml_parser.h"
#include "xlsx/zip_archive.h"

namespace spreadsheet {

namespace {

constexpr const char* kDefaultWorkbookPart = "xl/workbook.xml";

struct SheetEntry {
    std::string name;
    std::string relationship_id;
};

class WorkbookHandler : public XmlHandler {
public:
    void start_element(std::string_view name, const char** attributes) override {
        if (name == "sheet") {
            if (sheets.size() == kMaxSheets) throw ReadError(ReadFault::too_many_sheets, {std::to_string(kMaxSheets)});
            sheets.push_back({std::string(attribute(attributes, "name")), std::string(attribute(attributes, "id"))});
        } else if (name == "workbookPr") {
            const std::string_view flag = attribute(attributes, "date1904");
            // An XML boolean may be spelled either way; other values, or no workbookPr at all,
            // leave the 1900 date system in force.
            date1904 = flag == "1" || flag == "true";
        }
    }
    void end_element(std::string_view) override {}

    std::vector<SheetEntry> sheets;
    bool date1904 = false;
};

// The relationship wins over the default location, and its part isn't checked for existence here:
// the caller does that and can name the missing part in its error.
std::string find_workbook_part(const ZipArchive& archive) {
    for (const auto& relationship : read_relationships(archive, "")) {
        if (is_relationship_type(relationship, "officeDocument")) return relationship.part;
    }
    // Some writers leave out the package relationships; the workbook then sits where Excel puts it.
    if (archive.find(kDefaultWorkbookPart)) return kDefaultWorkbookPart;
    throw ReadError(ReadFault::zip_without_workbook);
}

// The result points into the given vector, so it is valid only while that vector lives unchanged.
// With duplicate ids the first one wins.
const Relationship* find_by_id(const std::vector<Relationship>& relationships, const std::string& id) {
    const auto it =
        std::find_if(relationships.begin(), relationships.end(), [&](const Relationship& r) { return r.id == id; });
    return it == relationships.end() ? nullptr : &*it;
}

std::optional<std::string> find_part_of_type(const ZipArchive& archive, const std::vector<Relationship>& relationships,
                                             std::string_view kind) {
    for (const auto& relationship : relationships) {
        // The first relationship of the kind decides: if its part isn't in the archive the result
        // is empty, and later ones aren't tried.
        if (is_relationship_type(relationship, kind)) return archive.find(relationship.part);
    }
    return std::nullopt;
}

}  // namespace

WorkbookLayout read_workbook_layout(const ZipArchive& archive) {
    const std::string workbook_part = find_workbook_part(archive);
    const auto stored_workbook = archive.find(workbook_part);
    if (!stored_workbook) throw ReadError(ReadFault::workbook_part_missing, {workbook_part});
    WorkbookHandler workbook;
    {
        // The entry lives only in this block, so it is destroyed before the relationships part is
        // opened.
        ZipEntry entry = archive.open(*stored_workbook, kSmallPartLimitBytes);
        parse_xml(entry, workbook);
    }
    // Uses the stored name, since both the relationships part and its relative targets are derived
    // from it.
    const auto relationships = read_relationships(archive, *stored_workbook);

    WorkbookLayout layout;
    layout.date1904 = workbook.date1904;
    layout.shared_strings = find_part_of_type(archive, relationships, "sharedStrings");
    layout.styles = find_part_of_type(archive, relationships, "styles");
    // Chart sheets and dialog sheets hold no cells: the first worksheet is the first tab that is one.
    for (const auto& sheet : workbook.sheets) {
        const Relationship* relationship = find_by_id(relationships, sheet.relationship_id);
        // This applies to each tab passed on the way: a chart sheet with an unknown id raises the
        // error even if a worksheet follows it.
        if (relationship == nullptr) {
            throw ReadError(ReadFault::sheet_relationship_missing, {sheet.name, sheet.relationship_id});
        }
        // With the tabs Chart1, Data, More, the first is passed over and Data is returned; More is
        // never looked at.
        if (!is_relationship_type(*relationship, "worksheet")) continue;
        const auto stored_sheet = archive.find(relationship->part);
        if (!stored_sheet) {
            throw ReadError(ReadFault::sheet_part_missing, {sheet.name, relationship->part});
        }
        layout.first_sheet = *stored_sheet;
        return layout;
    }
    // Reached when the workbook lists no sheets or none of them is a worksheet.
    throw ReadError(ReadFault::no_sheets);
}

}  // namespace spreadsheet
