"""Writes the workbooks that the reader tests read back, each with a real producer.

Usage: write_producer_workbooks.py OUTPUT_FOLDER
"""
import datetime
import os
import re
import sys
import zipfile

import csv

import openpyxl
import pandas
import xlsxwriter
import xlwt

# The same rows go through every producer; the tests expect one reading of them.
COMMON_ROWS = [
    ["a.txt", "b.txt"],
    [" 前后空格 ", "新\t名"],
    [1, 2.5],
    [-3, 0.1],
    [True, False],
    [datetime.date(2024, 1, 2), datetime.datetime(2024, 1, 2, 3, 4, 5)],
    ["原文件名", "新文件名"],
    [None, None, "只有C列"],
    [],
    ["x", None, None, None, "E列"],
    ["A列", "表情😀"],
]


def openpyxl_common(path, write_only):
    book = openpyxl.Workbook(write_only=write_only)
    sheet = book.create_sheet("规则") if write_only else book.active
    for row in COMMON_ROWS:
        sheet.append(row)
    book.save(path)


def xlsxwriter_common(path, constant_memory):
    book = xlsxwriter.Workbook(path, {"constant_memory": constant_memory})
    sheet = book.add_worksheet("规则")
    date_format = book.add_format({"num_format": "yyyy-mm-dd"})
    for r, row in enumerate(COMMON_ROWS):
        for c, value in enumerate(row):
            if isinstance(value, datetime.date):
                sheet.write_datetime(r, c, value, date_format)
            elif value is not None:
                sheet.write(r, c, value)
    book.close()


def pandas_common(path, engine):
    frame = pandas.DataFrame([row + [None] * (5 - len(row)) for row in COMMON_ROWS])
    frame.to_excel(path, header=False, index=False, engine=engine)


def xlsxwriter_features(path):
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet()
    bold = book.add_format({"bold": True})
    time_format = book.add_format({"num_format": "hh:mm:ss"})
    chinese_date = book.add_format({"num_format": 'yyyy"年"m"月"d"日"'})
    sheet.write_rich_string(0, 0, "粗", bold, "体", "混排")
    sheet.write_formula(0, 1, '="公"&"式"', None, "公式")
    sheet.write_formula(1, 0, "=1+1", None, 2)
    sheet.write_formula(1, 1, "=1/0", None, "#DIV/0!")
    sheet.write_formula(2, 0, "=TRUE()", None, True)
    sheet.write_number(2, 1, 0.5, time_format)
    sheet.write_number(3, 0, 45293, chinese_date)
    sheet.write_string(3, 1, "控制\x01字符")
    sheet.write_number(4, 0, 123456789012345)
    sheet.write_number(4, 1, 1 / 3)
    sheet.write_string(5, 0, "_x0041_")
    sheet.write_string(5, 1, "字面转义")
    book.close()


def xlsxwriter_date1904(path):
    book = xlsxwriter.Workbook(path, {"date_1904": True})
    sheet = book.add_worksheet()
    sheet.write_datetime(0, 0, datetime.datetime(2024, 1, 2, 12, 0, 0), book.add_format({"num_format": "yyyy-mm-dd hh:mm"}))
    sheet.write(0, 1, "1904")
    book.close()


def second_sheet_first_in_file(path):
    # Excel keeps a sheet's part name when its tab moves, so the first tab can live in sheet2.xml.
    book = openpyxl.Workbook()
    book.active.title = "后面"
    book.active.append(["不是", "这一张"])
    first = book.create_sheet("前面")
    first.append(["第一张", "工作表"])
    temporary = path + ".tmp"
    book.save(temporary)
    with zipfile.ZipFile(temporary) as source, zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as target:
        for item in source.infolist():
            data = source.read(item.filename)
            if item.filename == "xl/workbook.xml":
                text = data.decode("utf-8")
                sheets = re.findall(r"<sheet [^>]*/>", text)
                text = text.replace(sheets[0] + sheets[1], sheets[1] + sheets[0])
                data = text.encode("utf-8")
            target.writestr(item, data)
    os.remove(temporary)


# Numbers under number formats, each with what Excel shows for it: column A holds the value under its
# format, column B the text Excel shows, so that a reading of any producer's file must give A == B.
DATE = datetime.date(2024, 1, 2)
FORMAT_ROWS = [
    (1, "000", "001"),
    (7, "00000", "00007"),
    (2.5, "0.00", "2.50"),
    (0.5, "0%", "50%"),
    (1234567, "#,##0", "1,234,567"),
    (12.5, '"第"0"集"', "第13集"),
    (0.1 + 0.2, "General", "0.3"),
    (1 / 3, "General", "0.333333333333333"),
    (123456789012, "General", "123456789012"),
    (-5, "0;(0)", "(5)"),
    (3, "0_ ", "3"),
    (DATE, "yyyymmdd", "20240102"),
    (DATE, 'yyyy"年"m"月"d"日"', "2024年1月2日"),
    (DATE, "yyyy-mm-dd", "2024-01-02"),
    (datetime.time(18, 0), "h:mm", "18:00"),
    (datetime.datetime(2024, 1, 2, 3, 4, 5), "yyyy-mm-dd hh:mm:ss", "2024-01-02 03:04:05"),
    # A text cell under the text format: the digits as typed.
    ("001", "@", "001"),
]
# A formula whose cached result shows under "000"; only producers that store results write it.
FORMULA_ROW = ("=A1+1", 2, "000", "002")


def serial_of(value):
    if isinstance(value, datetime.datetime):
        return (value - datetime.datetime(1899, 12, 30)).total_seconds() / 86400
    if isinstance(value, datetime.date):
        return (value - datetime.date(1899, 12, 30)).days
    if isinstance(value, datetime.time):
        return (value.hour * 3600 + value.minute * 60 + value.second) / 86400
    return value


def openpyxl_formats(path):
    book = openpyxl.Workbook()
    sheet = book.active
    for row, (value, number_format, shown) in enumerate(FORMAT_ROWS, start=1):
        sheet.cell(row, 1, value).number_format = number_format
        sheet.cell(row, 2, shown)
    book.save(path)


def xlsxwriter_formats(path):
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet()
    for row, (value, number_format, shown) in enumerate(FORMAT_ROWS):
        cell_format = book.add_format({"num_format": number_format})
        if isinstance(value, str):
            sheet.write_string(row, 0, value, cell_format)
        else:
            sheet.write_number(row, 0, serial_of(value), cell_format)
        sheet.write_string(row, 1, shown)
    formula, result, number_format, shown = FORMULA_ROW
    sheet.write_formula(len(FORMAT_ROWS), 0, formula, book.add_format({"num_format": number_format}), result)
    sheet.write_string(len(FORMAT_ROWS), 1, shown)
    book.close()


def xlwt_formats(path):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("格式")
    for row, (value, number_format, shown) in enumerate(FORMAT_ROWS):
        sheet.write(row, 0, serial_of(value) if not isinstance(value, str) else value,
                    xlwt.easyxf(num_format_str=number_format))
        sheet.write(row, 1, shown)
    book.save(path)


def wps_style_formats(path):
    """A package laid out as WPS Office writes one: its own ids for the formats from 176 on, dates under
    formats with a text section (";@"), a text cell under id 49 with a quote prefix, formula results
    cached, shared strings, and the KSOProductBuildVer property by which WPS marks its files."""
    codes = {}
    for _, number_format, _ in FORMAT_ROWS:
        if number_format not in ("General", "@") and number_format not in codes:
            codes[number_format] = 176 + len(codes)
    strings = []

    def shared(text):
        if text not in strings:
            strings.append(text)
        return strings.index(text)

    def escaped(text):
        return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")

    styles = ['<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>',
              '<xf numFmtId="49" fontId="0" fillId="0" borderId="0" xfId="0" quotePrefix="1" applyNumberFormat="1"/>']
    style_of = {"General": 0, "@": 1}
    for number_format, format_id in codes.items():
        style_of[number_format] = len(styles)
        styles.append(f'<xf numFmtId="{format_id}" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>')
    rows = []
    for row, (value, number_format, shown) in enumerate(FORMAT_ROWS, start=1):
        style = style_of[number_format]
        if isinstance(value, str):
            first = f'<c r="A{row}" s="{style}" t="s"><v>{shared(value)}</v></c>'
        else:
            first = f'<c r="A{row}" s="{style}"><v>{repr(float(serial_of(value)))}</v></c>'
        rows.append(f'<row r="{row}">{first}<c r="B{row}" t="s"><v>{shared(shown)}</v></c></row>')
    formula, result, number_format, shown = FORMULA_ROW
    row = len(FORMAT_ROWS) + 1
    rows.append(f'<row r="{row}"><c r="A{row}" s="{style_of[number_format]}"><f>{formula[1:]}</f><v>{result}</v></c>'
                f'<c r="B{row}" t="s"><v>{shared(shown)}</v></c></row>')
    date_codes = {"yyyymmdd", 'yyyy"年"m"月"d"日"', "yyyy-mm-dd", "h:mm", "yyyy-mm-dd hh:mm:ss"}
    number_formats = "".join(
        f'<numFmt numFmtId="{format_id}" formatCode="{escaped(code + (";@" if code in date_codes else ""))}"/>'
        for code, format_id in codes.items())
    main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
    relationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
    parts = {
        "[Content_Types].xml":
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/>'
            '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
            '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
            '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
            '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
            '<Override PartName="/docProps/custom.xml" ContentType="application/vnd.openxmlformats-officedocument.custom-properties+xml"/>'
            '</Types>',
        "_rels/.rels":
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            f'<Relationship Id="rId1" Type="{relationships}/officeDocument" Target="xl/workbook.xml"/>'
            f'<Relationship Id="rId2" Type="{relationships}/custom-properties" Target="docProps/custom.xml"/>'
            '</Relationships>',
        "docProps/custom.xml":
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/custom-properties" '
            'xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">'
            '<property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid="2" name="KSOProductBuildVer">'
            '<vt:lpwstr>2052-11.1.0.11830</vt:lpwstr></property></Properties>',
        "xl/_rels/workbook.xml.rels":
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            f'<Relationship Id="rId1" Type="{relationships}/worksheet" Target="worksheets/sheet1.xml"/>'
            f'<Relationship Id="rId2" Type="{relationships}/styles" Target="styles.xml"/>'
            f'<Relationship Id="rId3" Type="{relationships}/sharedStrings" Target="sharedStrings.xml"/>'
            '</Relationships>',
        "xl/workbook.xml":
            f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><workbook xmlns="{main}" xmlns:r="{relationships}">'
            '<workbookPr/><bookViews><workbookView windowWidth="28800" windowHeight="12300"/></bookViews>'
            '<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets><calcPr calcId="144525"/></workbook>',
        "xl/styles.xml":
            f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><styleSheet xmlns="{main}">'
            f'<numFmts count="{len(codes)}">{number_formats}</numFmts>'
            '<fonts count="1"><font><sz val="11"/><name val="宋体"/><charset val="134"/></font></fonts>'
            '<fills count="1"><fill><patternFill patternType="none"/></fill></fills>'
            '<borders count="1"><border/></borders>'
            '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
            f'<cellXfs count="{len(styles)}">{"".join(styles)}</cellXfs>'
            '<cellStyles count="1"><cellStyle name="常规" xfId="0" builtinId="0"/></cellStyles></styleSheet>',
        "xl/sharedStrings.xml":
            f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><sst xmlns="{main}" count="{len(strings)}" '
            f'uniqueCount="{len(strings)}">' + "".join(f"<si><t>{escaped(t)}</t></si>" for t in strings) + "</sst>",
        "xl/worksheets/sheet1.xml":
            f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><worksheet xmlns="{main}" xmlns:r="{relationships}">'
            f'<dimension ref="A1:B{row}"/><sheetData>{"".join(rows)}</sheetData></worksheet>',
    }
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for name, text in parts.items():
            package.writestr(name, text.encode("utf-8"))


TEXT_ROWS = [
    ["原文件名", "新文件名"],
    ["a,b.txt", "c;d.txt"],
    ['say "hi".txt', "两\n行"],
    ["001", " 空格 "],
    ["only"],
]


def text_rules(out):
    """The same rules as text, from Python's csv module and pandas, in the encodings people save in."""
    with open(os.path.join(out, "csv_module_utf8_bom.csv"), "w", encoding="utf-8-sig", newline="") as file:
        csv.writer(file).writerows(TEXT_ROWS)
    with open(os.path.join(out, "csv_module_gb18030_semicolon.csv"), "w", encoding="gb18030", newline="") as file:
        csv.writer(file, delimiter=";").writerows(TEXT_ROWS)
    frame = pandas.DataFrame(TEXT_ROWS)
    frame.to_csv(os.path.join(out, "pandas_utf8.csv"), header=False, index=False, encoding="utf-8")
    frame.to_csv(os.path.join(out, "pandas_utf16.txt"), sep="\t", header=False, index=False, encoding="utf-16")


def main():
    out = sys.argv[1]
    openpyxl_common(os.path.join(out, "openpyxl.xlsx"), write_only=False)
    openpyxl_common(os.path.join(out, "openpyxl_write_only.xlsx"), write_only=True)
    xlsxwriter_common(os.path.join(out, "xlsxwriter.xlsx"), constant_memory=False)
    xlsxwriter_common(os.path.join(out, "xlsxwriter_constant_memory.xlsx"), constant_memory=True)
    pandas_common(os.path.join(out, "pandas_openpyxl.xlsx"), "openpyxl")
    pandas_common(os.path.join(out, "pandas_xlsxwriter.xlsx"), "xlsxwriter")
    xlsxwriter_features(os.path.join(out, "xlsxwriter_features.xlsx"))
    xlsxwriter_date1904(os.path.join(out, "xlsxwriter_date1904.xlsx"))
    second_sheet_first_in_file(os.path.join(out, "second_sheet_first_in_file.xlsx"))
    openpyxl_formats(os.path.join(out, "formats_openpyxl.xlsx"))
    xlsxwriter_formats(os.path.join(out, "formats_xlsxwriter.xlsx"))
    xlwt_formats(os.path.join(out, "formats_xlwt.xls"))
    wps_style_formats(os.path.join(out, "formats_wps_style.xlsx"))
    text_rules(out)


if __name__ == "__main__":
    main()
