/*
 * Lists the package parts of a one-sheet workbook: five fixed XML texts, joined from literals at
 * compile time, and the two texts of the given SheetXml. The parts find each other by path and id:
 * the package relationships lead to the workbook, and the workbook's own relationships lead on to
 * the sheet, the styles and the shared strings. A path changed in the list must change in the
 * content types and relationships too.
 */
#include "workbook_parts.h"

#include <string_view>

namespace spreadsheet {

namespace {

// These are macros because the compiler joins adjacent literals but not string_view constants. An
// XML declaration must be the very first bytes of its part, so it leads each text.
#define XML_DECLARATION                                          \
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" \
    "\n"
#define SPREADSHEET_NAMESPACE R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")"
// A prefix up to its last slash; each use appends the final word, such as `styles`.
#define RELATIONSHIP_TYPE "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
#define CONTENT_TYPE "application/vnd.openxmlformats-officedocument.spreadsheetml."

// Part names here start with a slash, while the list in workbook_parts names the same parts
// without one.
constexpr std::string_view kContentTypes = XML_DECLARATION
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/xl/workbook.xml" ContentType=")" CONTENT_TYPE R"(sheet.main+xml"/>)"
    R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType=")" CONTENT_TYPE R"(worksheet+xml"/>)"
    R"(<Override PartName="/xl/styles.xml" ContentType=")" CONTENT_TYPE R"(styles+xml"/>)"
    R"(<Override PartName="/xl/sharedStrings.xml" ContentType=")" CONTENT_TYPE R"(sharedStrings+xml"/>)"
    "</Types>";

constexpr std::string_view kPackageRelationships = XML_DECLARATION
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type=")" RELATIONSHIP_TYPE R"(officeDocument" Target="xl/workbook.xml"/>)"
    "</Relationships>";

// The sheet's r:id must equal the Id of the worksheet entry in kWorkbookRelationships. The rId1 in
// kPackageRelationships is separate, as ids count only within their own relationships part.
constexpr std::string_view kWorkbook =
    XML_DECLARATION "<workbook " SPREADSHEET_NAMESPACE
                    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                    R"(<bookViews><workbookView/></bookViews>)"
                    R"(<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets>)"
                    "</workbook>";

// Targets are relative to the workbook's folder: `styles.xml` here is the part `xl/styles.xml`.
constexpr std::string_view kWorkbookRelationships = XML_DECLARATION
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type=")" RELATIONSHIP_TYPE R"(worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type=")" RELATIONSHIP_TYPE R"(styles" Target="styles.xml"/>)"
    R"(<Relationship Id="rId3" Type=")" RELATIONSHIP_TYPE R"(sharedStrings" Target="sharedStrings.xml"/>)"
    "</Relationships>";

// Style 0 is Excel's default; style 1 (kTextStyle) adds the number format 49, "@".
constexpr std::string_view kStyles =
    XML_DECLARATION "<styleSheet " SPREADSHEET_NAMESPACE
                    ">"
                    R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/><family val="2"/></font></fonts>)"
                    R"(<fills count="2"><fill><patternFill patternType="none"/></fill>)"
                    R"(<fill><patternFill patternType="gray125"/></fill></fills>)"
                    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
                    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
                    R"(<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)"
                    R"(<xf numFmtId="49" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>)"
                    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
                    "</styleSheet>";
// Cells and columns refer to a cellXfs entry by its zero-based position, so s="1" picks the second
// xf. The assertion watches only the constant; the order of the xf entries has to be kept by hand.
static_assert(kTextStyle == 1, "the styles define the text style as the second cell format");

#undef XML_DECLARATION
#undef SPREADSHEET_NAMESPACE
#undef RELATIONSHIP_TYPE
#undef CONTENT_TYPE

}  // namespace

std::vector<PackagePart> workbook_parts(const SheetXml& sheet) {
    return {
        {"[Content_Types].xml", kContentTypes},
        {"_rels/.rels", kPackageRelationships},
        {"xl/workbook.xml", kWorkbook},
        {"xl/_rels/workbook.xml.rels", kWorkbookRelationships},
        {"xl/styles.xml", kStyles},
        {"xl/worksheets/sheet1.xml", sheet.worksheet},
        {"xl/sharedStrings.xml", sheet.shared_strings},
    };
}

}  // namespace spreadsheet
