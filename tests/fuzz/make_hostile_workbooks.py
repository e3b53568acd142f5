"""Writes small workbooks built to exhaust a reader, as found while fuzzing: each is a few kilobytes to a
few hundred on disk and would cost gigabytes or many seconds in a reader that copies or counts without
bound. The files in regressions/ were written by this script.

Usage: make_hostile_workbooks.py OUTPUT_FOLDER
"""
import os
import struct
import sys
import zipfile

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"

CONTENT_TYPES = (
    '<?xml version="1.0" encoding="UTF-8"?>'
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/></Types>'
)


def package_rels(extra=""):
    return (f'<Relationships xmlns="{PKG}"><Relationship Id="rId1" Type="{REL}/officeDocument" '
            f'Target="xl/workbook.xml"/>{extra}</Relationships>')


def workbook_xml(extra_sheets=""):
    return (f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets>{extra_sheets}'
            '<sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>')


def workbook_rels(extra=""):
    return (f'<Relationships xmlns="{PKG}"><Relationship Id="rId1" Type="{REL}/worksheet" '
            f'Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="{REL}/sharedStrings" '
            f'Target="sharedStrings.xml"/>{extra}</Relationships>')


def sheet_xml(rows, before=""):
    return f'<worksheet xmlns="{MAIN}">{before}<sheetData>{rows}</sheetData></worksheet>'


def write_package(path, parts):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as package:
        package.writestr("[Content_Types].xml", CONTENT_TYPES)
        for name, content in parts.items():
            package.writestr(name, content)


def base_parts(sheet, shared="<si><t>a</t></si>", rels=None, workbook=None, package=None):
    return {
        "_rels/.rels": package or package_rels(),
        "xl/workbook.xml": workbook or workbook_xml(),
        "xl/_rels/workbook.xml.rels": rels or workbook_rels(),
        "xl/worksheets/sheet1.xml": sheet,
        "xl/sharedStrings.xml": f'<sst xmlns="{MAIN}">{shared}</sst>',
    }


def long_shared_string(path):
    # One 64 KB shared string shown by 100,000 cells: 6.4 GB if every cell had its own copy.
    rows = "".join(f'<row><c t="s"><v>0</v></c><c t="s"><v>0</v></c></row>' for _ in range(50_000))
    write_package(path, base_parts(sheet_xml(rows), shared="<si><t>" + "x" * 65536 + "</t></si>"))


def overlong_cell_text(path):
    # Past Excel's 32,767 characters a cell: read whole, a 200 KB package held 200 MB three times over.
    write_package(path, base_parts(sheet_xml('<row><c t="s"><v>0</v></c><c t="s"><v>0</v></c></row>'),
                                   shared="<si><t>" + "x" * 1_000_000 + "</t></si>"))


def flooded_relationships(path):
    flood = f'<Relationship Id="r" Type="{REL}/image" Target="a.png"/>' * 200_000
    write_package(path, base_parts(sheet_xml('<row><c t="s"><v>0</v></c></row>'), rels=workbook_rels(flood)))


def flooded_sheets(path):
    flood = '<sheet name="s" sheetId="2" r:id="rId9"/>' * 400_000
    write_package(path, base_parts(sheet_xml('<row><c t="s"><v>0</v></c></row>'), workbook=workbook_xml(flood)))


def flooded_empty_items(path):
    write_package(path, base_parts(sheet_xml('<row><c t="s"><v>0</v></c><c t="s"><v>1</v></c></row>'),
                                   shared="<si/>" * 20_000_000))


def flooded_ignored_elements(path):
    # Elements outside the cells, which a reader skips but still has to parse.
    write_package(path, base_parts(sheet_xml('<row><c t="s"><v>0</v></c><c t="s"><v>0</v></c></row>',
                                             before="<x/>" * 20_000_000)))


def looping_directory_chain(path, fixture):
    # A compound file whose directory chain comes back to its first sector.
    data = bytearray(open(fixture, "rb").read())
    sector = 1 << struct.unpack_from("<H", data, 0x1E)[0]
    directory = struct.unpack_from("<I", data, 0x30)[0]
    fat = struct.unpack_from("<I", data, 0x4C)[0]
    struct.pack_into("<I", data, (fat + 1) * sector + directory * 4, directory)
    open(path, "wb").write(data)


def main():
    out = sys.argv[1]
    fixtures = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "spreadsheet", "fixtures")
    os.makedirs(out, exist_ok=True)
    long_shared_string(os.path.join(out, "long_shared_string.xlsx"))
    overlong_cell_text(os.path.join(out, "overlong_cell_text.xlsx"))
    flooded_relationships(os.path.join(out, "flooded_relationships.xlsx"))
    flooded_sheets(os.path.join(out, "flooded_sheets.xlsx"))
    flooded_empty_items(os.path.join(out, "flooded_empty_shared_strings.xlsx"))
    flooded_ignored_elements(os.path.join(out, "flooded_ignored_elements.xlsx"))
    looping_directory_chain(os.path.join(out, "looping_directory_chain.xls"), os.path.join(fixtures, "libreoffice.xls"))


main()
