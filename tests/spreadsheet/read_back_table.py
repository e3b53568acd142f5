"""Reads a table that the program wrote back with another program, for the writer tests.

Usage: read_back_table.py openpyxl|pandas_xlsx|pandas_csv|libreoffice FILE
Prints one line per row: the cells as the hex of their UTF-8 bytes, separated by spaces ("-" for a cell
that holds nothing). With openpyxl a second part follows a line "--": each cell's data type and number
format as "type:format", then a line with the column widths. With libreoffice, LibreOffice opens the
workbook headless (in a profile of its own) and saves its first sheet as UTF-8 CSV, which is printed.
"""
import csv
import os
import subprocess
import sys
import tempfile

import openpyxl
import pandas


def hex_of(value):
    return "-" if value is None else str(value).encode("utf-8").hex()


def main():
    reader, path = sys.argv[1:3]
    if reader == "openpyxl":
        sheet = openpyxl.load_workbook(path).worksheets[0]
        rows = list(sheet.iter_rows())
        for row in rows:
            print(" ".join(hex_of(cell.value) for cell in row))
        print("--")
        for row in rows:
            print(" ".join(f"{cell.data_type}:{cell.number_format}" for cell in row))
        print(" ".join(f"{letter}={dimension.width:g}" for letter, dimension in sorted(sheet.column_dimensions.items())))
        return
    if reader == "libreoffice":
        with tempfile.TemporaryDirectory() as out:
            subprocess.run(["soffice", f"-env:UserInstallation=file://{out}/profile", "--headless", "--convert-to",
                            "csv:Text - txt - csv (StarCalc):44,34,76,1", "--outdir", out, path],
                           check=True, capture_output=True)
            name = os.path.splitext(os.path.basename(path))[0] + ".csv"
            with open(os.path.join(out, name), encoding="utf-8", newline="") as table:
                for row in csv.reader(table):
                    print(" ".join(hex_of(value) for value in row))
        return
    options = dict(header=None, dtype=str, keep_default_na=False)
    if reader == "pandas_xlsx":
        frame = pandas.read_excel(path, engine="openpyxl", **options)
    else:
        frame = pandas.read_csv(path, encoding="utf-8-sig", **options)
    for row in frame.itertuples(index=False):
        print(" ".join(hex_of(value) for value in row))


main()
