"""Writes the seed corpus of the workbook reader's fuzz target, with real producers.

Usage: make_seed_corpus.py OUTPUT_FOLDER PRODUCER_SCRIPT FIXTURES_FOLDER
Writes OUTPUT_FOLDER/xlsx (openpyxl, xlsxwriter, pandas, a WPS-style package and LibreOffice),
OUTPUT_FOLDER/xls (xlwt and LibreOffice) and OUTPUT_FOLDER/csv (Python's csv module, pandas and LibreOffice,
in every encoding the text reader tells apart). Seeds stay small: the fuzzer mutates them and a short input mutates faster.
"""
import csv
import datetime
import os
import shutil
import subprocess
import sys

import pandas
import xlwt

ROWS = [
    ["a.txt", "b.txt"],
    ["原文件名", "新文件名"],
    [1, 2.5],
    [True, False],
    [datetime.date(2024, 1, 2), "x"],
    ["same", "same"],
]


def xlwt_seed(path, with_formula):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("规则")
    date_style = xlwt.easyxf(num_format_str="YYYY-MM-DD")
    for r, row in enumerate(ROWS):
        for c, value in enumerate(row):
            if isinstance(value, datetime.date):
                sheet.write(r, c, value, date_style)
            else:
                sheet.write(r, c, value)
    if with_formula:
        sheet.write(len(ROWS), 0, xlwt.Formula('"f"&"x"'))
        sheet.write(len(ROWS), 1, xlwt.Formula("1+1"))
    book.add_sheet("second").write(0, 0, "ignored")
    book.save(path)


TEXT_ROWS = [
    ["a.txt", "b.txt"],
    ["原文件名", "新文件名"],
    ["逗号,分号;", '引号"'],
    ["两\r\n行", " 空格 "],
    ["001", "only"],
    ["x"],
]


def csv_seed(path, encoding, delimiter, bom=""):
    with open(path, "w", encoding=encoding, newline="") as out:
        out.write(bom)
        csv.writer(out, delimiter=delimiter).writerows(TEXT_ROWS)


def pandas_seed(path, encoding, separator):
    frame = pandas.DataFrame(TEXT_ROWS)
    frame.to_csv(path, sep=separator, header=False, index=False, encoding=encoding)


def main():
    out, producer_script, fixtures = sys.argv[1:4]
    xlsx = os.path.join(out, "xlsx")
    xls = os.path.join(out, "xls")
    text = os.path.join(out, "csv")
    for folder in (xlsx, xls, text):
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
    subprocess.run([sys.executable, producer_script, xlsx], check=True)
    # The producers write legacy workbooks and text rules too; each goes to the corpus of its path.
    for name in os.listdir(xlsx):
        extension = os.path.splitext(name)[1]
        if extension in (".xls", ".csv", ".txt"):
            shutil.move(os.path.join(xlsx, name), os.path.join(xls if extension == ".xls" else text, name))
    xlwt_seed(os.path.join(xls, "xlwt.xls"), with_formula=False)
    xlwt_seed(os.path.join(xls, "xlwt_formulas.xls"), with_formula=True)
    for name in ("libreoffice.xlsx", "libreoffice_formats.xlsx", "encrypted_package.xlsx"):
        shutil.copy(os.path.join(fixtures, name), os.path.join(xlsx, name))
    for name in ("libreoffice.xls", "libreoffice_formats.xls", "libreoffice_password.xls"):
        shutil.copy(os.path.join(fixtures, name), os.path.join(xls, name))
    for name in ("libreoffice_utf8.csv", "libreoffice_gb18030_semicolon.csv", "libreoffice_unicode.txt"):
        shutil.copy(os.path.join(fixtures, name), os.path.join(text, name))
    csv_seed(os.path.join(text, "utf8.csv"), "utf-8", ",")
    csv_seed(os.path.join(text, "utf8_bom_semicolon.csv"), "utf-8-sig", ";")
    csv_seed(os.path.join(text, "gb18030.csv"), "gb18030", ",")
    csv_seed(os.path.join(text, "utf16_tab.txt"), "utf-16", "\t")
    csv_seed(os.path.join(text, "utf16be_bom.tsv"), "utf-16-be", "\t", bom="\ufeff")
    pandas_seed(os.path.join(text, "pandas_utf16.tsv"), "utf-16", "\t")
    pandas_seed(os.path.join(text, "pandas_gb18030.csv"), "gb18030", ";")


main()
