/*
 * Writes small workbook packages to a temporary folder and reads each back with read_first_sheet,
 * comparing the column count and the texts of the first two columns. One test varies the cells
 * inside a sheet, one varies how the package leads to that sheet, and the last gives files
 * misleading extensions. Cases start from workbook_parts, and some are then altered through with()
 * before write_zip stores them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "spreadsheet/workbook_reader.h"
#include "tests/spreadsheet/reader_test_zip.h"
#include "tests/spreadsheet/sheet_rows.h"
#include "tests/support/temp_folder.h"

using Rows = std::vector<std::pair<std::string, std::string>>;

namespace {

// The arguments go into the XML as they are, so markup characters in them must already be escaped
// by the caller.
std::string inline_cell(const std::string& reference, const std::string& text) {
    return "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

// The attributes may be empty, which leaves a cell without a position or type, to be placed after
// the one before it and read as a number.
std::string value_cell(const std::string& attributes, const std::string& value) {
    return "<c " + attributes + "><v>" + value + "</v></c>";
}

// A cell's s attribute counts the entries of cellXfs from zero: 1 is the declared date format, 2
// is id 22, 3 is id 20 and 4 is id 10. The entry in cellStyleXfs comes earlier in the text and
// must not be counted, or each index would be off by one.
const char* const kDateStyles =
    "<numFmts count=\"1\"><numFmt numFmtId=\"164\" "
    "formatCode=\"yyyy&quot;年&quot;m&quot;月&quot;d&quot;日&quot;\"/></numFmts>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs>"
    "<cellXfs count=\"5\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"22\"/><xf numFmtId=\"20\"/>"
    "<xf numFmtId=\"10\"/></cellXfs>";

// One sheet and what reading it must give. The rows hold pairs, so values beyond column B show up
// in the column count alone.
struct Case {
    const char* name;
    ZipParts parts;
    // The widest column holding a value, not the number of cells: a value in AA9 makes it 26 + 1 =
    // 27, even with the columns between empty.
    std::size_t column_count;
    Rows rows;
};

// Has no expected result of its own, because each arrangement must lead to the same single row,
// first and sheet.
struct Layout {
    const char* name;
    ZipParts parts;
};

// Takes the parts by value, so the change works on a copy and a base package shared by several
// cases stays as it was.
ZipParts with(ZipParts parts, const std::function<void(ZipParts&)>& change) {
    change(parts);
    return parts;
}

}  // namespace

// Rows without any text are dropped and gaps close up, so rows 3 and 9 come out as two
// neighbouring rows. A styled blank, an empty shared string and a formula without a stored result
// all count as no text. Formulas are not calculated: the stored value is what is read. A style
// index beyond the table, such as 9, falls back to the plain number.
TEST(ReadFirstSheet, ReadsCellsOfEveryKind) {
    const Case cases[] = {
        {"cells and rows without positions",
         workbook_parts("<row><c t=\"inlineStr\"><is><t>a</t></is></c><c t=\"inlineStr\"><is><t>b</t></is></c></row>"
                        "<row><c/><c t=\"inlineStr\"><is><t>d</t></is></c></row>"),
         2,
         {{"a", "b"}, {"", "d"}}},
        {"sparse rows and columns",
         workbook_parts("<row r=\"3\">" + inline_cell("B3", "b3") + "</row><row r=\"9\">" + inline_cell("A9", "a9") +
                        inline_cell("AA9", "far") + "</row>"),
         27,
         {{"", "b3"}, {"a9", ""}}},
        {"rows without a value are no rules",
         workbook_parts(
             "<row r=\"1\"><c r=\"A1\" s=\"1\"/><c r=\"B1\" t=\"s\"><v>0</v></c><c r=\"C1\"><f>A1</f></c></row>"
             "<row r=\"2\">" +
                 inline_cell("A2", "kept") + "</row>",
             "<si><t></t></si>"),
         1,
         {{"kept", ""}}},
        {"shared strings: runs joined, phonetic guide left out, escapes decoded",
         workbook_parts("<row r=\"1\">" + value_cell("r=\"A1\" t=\"s\"", "0") + value_cell("r=\"B1\" t=\"s\"", "1") +
                            "</row><row r=\"2\">" + value_cell("r=\"A2\" t=\"s\"", "2") + "</row>",
                        "<si><r><t>漢</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\"> 字 </t></r>"
                        "<rPh sb=\"0\" eb=\"1\"><t>かん</t></rPh><phoneticPr fontId=\"1\"/></si>"
                        "<si><t>行_x000D__x000A_换</t></si><si><t>_xD83D__xDE00_</t></si>"),
         2,
         {{"漢 字 ", "行\r\n换"}, {"\U0001F600", ""}}},
        {"inline rich text with phonetic guide",
         workbook_parts("<row><c t=\"inlineStr\"><is><r><t>日</t></r><r><t>本</t></r><rPh><t>にほん</t></rPh></is></c>"
                        "<c t=\"inlineStr\"><is><t>tab_x0009_</t></is></c></row>"),
         2,
         {{"日本", "tab\t"}}},
        {"formula results of every type",
         workbook_parts("<row>" + std::string("<c t=\"str\"><f>A2</f><v> text </v></c>") +
                        "<c t=\"b\"><f>FALSE()</f><v>0</v></c><c t=\"e\"><f>NA()</f><v>#N/A</v></c>"
                        "<c><f>1/3</f><v>0.33333333333333331</v></c></row>"),
         4,
         {{" text ", "FALSE"}}},
        {"numbers as stored and as written by hand",
         workbook_parts("<row>" + value_cell("", "1.0") + value_cell("", "1E-3") + "</row><row>" +
                        value_cell("t=\"n\"", " -0 ") + value_cell("", "12345678901234567890") + "</row>"),
         2,
         {{"1", "0.001"}, {"0", "12345678901234600000"}}},
        {"numbers under date and time formats",
         workbook_parts("<row>" + value_cell("s=\"1\"", "45293") + value_cell("s=\"2\"", "45293.5") + "</row><row>" +
                            value_cell("s=\"3\"", "0.75") + value_cell("s=\"4\"", "0.5") + "</row><row>" +
                            value_cell("s=\"9\"", "45293") + "</row>",
                        "", kDateStyles),
         2,
         {{"2024年1月2日", "2024-01-02 12:00:00"}, {"18:00", "50.00%"}, {"45293", ""}}},
        {"dates counted from 1904",
         with(workbook_parts("<row>" + value_cell("s=\"1\"", "0") + "</row>", "", kDateStyles),
              [](ZipParts& parts) {
                  auto& book = parts["xl/workbook.xml"];
                  // The insertion point must exist, since insert throws when find returns npos.
                  // With the setting in place, serial 0 is 1 January 1904.
                  book.insert(book.find("<sheets>"), "<workbookPr date1904=\"1\"/>");
              }),
         1,
         {{"1904年1月1日", ""}}},
        {"ISO dates stored as text",
         workbook_parts(
             "<row><c t=\"d\"><v>2024-01-02T00:00:00</v></c><c t=\"d\"><v>2024-01-02T08:30:00Z</v></c></row>"),
         2,
         {{"2024-01-02", "2024-01-02 08:30:00"}}},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one path, so each package replaces the one before and must be read
        // before the next is written.
        const auto path = folder / "book.xlsx";
        write_zip(path, c.parts);
        // Catching the error turns it into a failure carrying its message under the case's name,
        // and the loop goes on. Uncaught, it would end the test at the first unreadable package.
        try {
            const spreadsheet::Sheet sheet = spreadsheet::read_first_sheet(path);
            EXPECT_EQ(sheet.column_count, c.column_count);
            EXPECT_EQ(text_rows(sheet), c.rows);
        } catch (const spreadsheet::ReadError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// The path to the sheet runs from the package relationships to the workbook, then from the first
// suitable tab in its sheet list, by relationship id, to the worksheet part. Each case bends one
// link of that path and leaves the cell contents the same.
TEST(ReadFirstSheet, FindsTheFirstWorksheetThroughThePackage) {
    const ZipParts plain = workbook_parts("<row>" + inline_cell("A1", "first") + inline_cell("B1", "sheet") + "</row>");
    // Replaces the first occurrence of a text that must be present: if it is not, find returns
    // npos and replace throws std::out_of_range, so a changed base package is noticed at once.
    const auto replace_in = [](ZipParts& parts, const std::string& part, const std::string& from,
                               const std::string& to) {
        auto& text = parts[part];
        text.replace(text.find(from), from.size(), to);
    };
    const Layout cases[] = {
        {"absolute target", with(plain,
                                 [&](ZipParts& p) {
                                     // The leading slash makes the target count from the package
                                     // root. Joined to the workbook's folder like a relative one,
                                     // it would wrongly become xl/xl/worksheets/sheet1.xml.
                                     replace_in(p, "xl/_rels/workbook.xml.rels", "\"worksheets/sheet1.xml\"",
                                                "\"/xl/worksheets/sheet1.xml\"");
                                 })},
        {"target with dot segments and an escaped space",
         with(plain,
              [&](ZipParts& p) {
                  // Relative to xl, the segments ./other/.. cancel out and %20 stands for a space,
                  // leaving xl/work sheets/sheet1.xml, the name under which the part is stored
                  // next.
                  replace_in(p, "xl/_rels/workbook.xml.rels", "\"worksheets/sheet1.xml\"",
                             "\"./other/../work%20sheets/sheet1.xml\"");
                  p["xl/work sheets/sheet1.xml"] = p["xl/worksheets/sheet1.xml"];
                  p.erase("xl/worksheets/sheet1.xml");
              })},
        {"part names differing in letter case", with(plain,
                                                     [&](ZipParts& p) {
                                                         // The relationship still has the lower-case
                                                         // spelling, so the part is found only if names are
                                                         // compared without regard to case.
                                                         p["xl/Worksheets/Sheet1.xml"] = p["xl/worksheets/sheet1.xml"];
                                                         p.erase("xl/worksheets/sheet1.xml");
                                                     })},
        {"workbook in an unusual place", with(plain,
                                              [&](ZipParts& p) {
                                                  replace_in(p, "_rels/.rels", "\"xl/workbook.xml\"",
                                                             "\"book/main.xml\"");
                                                  // The workbook's relationships must move along with
                                                  // it: they are kept in a _rels folder beside the
                                                  // part, under its name plus .rels. The unchanged
                                                  // relative target now resolves against book, not xl.
                                                  p["book/main.xml"] = p["xl/workbook.xml"];
                                                  p["book/_rels/main.xml.rels"] = p["xl/_rels/workbook.xml.rels"];
                                                  p["book/worksheets/sheet1.xml"] = p["xl/worksheets/sheet1.xml"];
                                                  // With the usual parts gone, a reader that assumes
                                                  // the xl folder finds nothing.
                                                  p.erase("xl/workbook.xml");
                                                  p.erase("xl/_rels/workbook.xml.rels");
                                                  p.erase("xl/worksheets/sheet1.xml");
                                              })},
        {"no package relationships", with(plain, [](ZipParts& p) { p.erase("_rels/.rels"); })},
        {"a chart sheet as first tab",
         with(plain,
              [&](ZipParts& p) {
                  // The new tab is put ahead of the worksheet, and its relationship type marks it
                  // as a chart sheet. The reader has to pass over it and take the next tab.
                  replace_in(p, "xl/workbook.xml", "<sheets>",
                             "<sheets><sheet name=\"图表\" sheetId=\"2\" r:id=\"rId9\"/>");
                  replace_in(p, "xl/_rels/workbook.xml.rels", "</Relationships>",
                             "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                             "relationships/chartsheet\" Target=\"chartsheets/sheet1.xml\"/></Relationships>");
              })},
        {"the first tab stored after the second",
         with(plain,
              [&](ZipParts& p) {
                  // Tab order and part names disagree here: the second tab is stored as
                  // sheet0.xml, which sorts before sheet1.xml. Choosing by file name would return
                  // the texts second and tab.
                  replace_in(p, "xl/workbook.xml", "</sheets>",
                             "<sheet name=\"Sheet2\" sheetId=\"2\" r:id=\"rId8\"/></sheets>");
                  replace_in(p, "xl/_rels/workbook.xml.rels", "</Relationships>",
                             "<Relationship Id=\"rId8\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                             "relationships/worksheet\" Target=\"worksheets/sheet0.xml\"/></Relationships>");
                  p["xl/worksheets/sheet0.xml"] =
                      "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>second</t></is></c>"
                      "<c t=\"inlineStr\"><is><t>tab</t></is></c></row></sheetData></worksheet>";
              })},
        {"namespace prefixes",
         with(plain,
              [](ZipParts& p) {
                  // The elements carry a prefix while the attributes do not, so element names have
                  // to be matched by their local part.
                  p["xl/worksheets/sheet1.xml"] =
                      "<x:worksheet "
                      "xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:sheetData><x:row>"
                      "<x:c r=\"A1\" t=\"inlineStr\"><x:is><x:t>first</x:t></x:is></x:c>"
                      "<x:c r=\"B1\" "
                      "t=\"inlineStr\"><x:is><x:t>sheet</x:t></x:is></x:c></x:row></x:sheetData></x:worksheet>";
              })},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder / "book.xlsx";
        write_zip(path, c.parts);
        try {
            const spreadsheet::Sheet sheet = spreadsheet::read_first_sheet(path);
            EXPECT_EQ(sheet.column_count, 2u);
            EXPECT_EQ(text_rows(sheet), (Rows{{"first", "sheet"}}));
        } catch (const spreadsheet::ReadError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(ReadFirstSheet, ChoosesTheReaderByContentNotByName) {
    TempFolder folder;
    // A package saved under the older format's extension must still be opened as a zip.
    write_zip(folder / "rules.xls",
              workbook_parts("<row>" + inline_cell("A1", "zip") + inline_cell("B1", "inside") + "</row>"));
    EXPECT_EQ(text_rows(spreadsheet::read_first_sheet(folder / "rules.xls")), (Rows{{"zip", "inside"}}));
    // The reverse case: a binary workbook under the newer extension. Copying leaves the fixture
    // itself untouched, and copy_file throws if the source is missing.
    std::filesystem::copy_file(std::filesystem::path(READER_FIXTURES) / "libreoffice.xls", folder / "legacy.xlsx");
    // Checks the first row alone, so further rows in the fixture do not matter, but front() needs
    // at least one row to have been read.
    EXPECT_EQ(text_rows(spreadsheet::read_first_sheet(folder / "legacy.xlsx")).front(),
              (std::pair<std::string, std::string>("a.txt", "b.txt")));
}
