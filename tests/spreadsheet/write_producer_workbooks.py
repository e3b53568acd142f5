"""Writes the workbooks that the reader tests read back, each with a real producer.

Usage: write_producer_workbooks.py OUTPUT_FOLDER
"""
import datetime
import os
import re
import sys
import zipfile

import openpyxl
import pandas
import xlsxwriter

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


main()
