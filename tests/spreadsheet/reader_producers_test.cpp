/*
 * Reads workbooks and text files made by real producers through spreadsheet::read_first_sheet and
 * compares the text of the first two columns with tables written out here. producer_folder
 * supplies the generated files, either by running the Python script into the test's TempFolder or
 * by naming a folder filled at build time, while READER_FIXTURES holds files saved by LibreOffice.
 * Most comparisons go through expect_sheet, which turns a ReadError into a recorded failure so
 * that the remaining files are still checked. The number format test instead compares column A
 * with column B of the same sheet, so its expectations travel inside the files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "spreadsheet/workbook_reader.h"
#include "tests/spreadsheet/sheet_rows.h"
#include "tests/support/temp_folder.h"

using Rows = std::vector<std::pair<std::string, std::string>>;

namespace {

// `file` is a borrowed pointer that serves as trace label and, in the producer test, as the name
// under the folder; whoever fills this in keeps the characters alive. `column_count` may exceed
// two, since `rows` holds just columns A and B.
struct Expected {
    const char* file;
    std::size_t column_count;
    Rows rows;
};

// What every producer writes for the same list of rows (see write_producer_workbooks.py), with the dates
// as each producer's number formats show them: openpyxl gives a date-time "yyyy-mm-dd h:mm:ss", the
// xlsxwriter script gives both cells "yyyy-mm-dd", pandas "YYYY-MM-DD HH:MM:SS".
Rows common_rows(const std::string& date_time) {
    // The empty pair stands for a row the reader must still return although A and B show nothing,
    // so dropping it would shift the last two rows and fail the comparison.
    return {
        {"a.txt", "b.txt"},        {" 前后空格 ", "新\t名"}, {"1", "2.5"}, {"-3", "0.1"}, {"TRUE", "FALSE"},
        {"2024-01-02", date_time}, {"原文件名", "新文件名"}, {"", ""},     {"x", ""},     {"A列", "表情😀"},
    };
}

void expect_sheet(const std::filesystem::path& path, const Expected& expected) {
    SCOPED_TRACE(expected.file);
    // Only ReadError is caught, because that is how the reader reports a file it cannot read; the
    // handler adds the message to the failure and lets the caller's loop go on.
    try {
        const spreadsheet::Sheet sheet = spreadsheet::read_first_sheet(path);
        EXPECT_EQ(sheet.column_count, expected.column_count);
        EXPECT_EQ(text_rows(sheet), expected.rows);
    } catch (const spreadsheet::ReadError& e) {
        ADD_FAILURE() << "read failed: " << e.what();
    }
}

// The folder of the workbooks write_producer_workbooks.py writes.
std::filesystem::path producer_folder(const TempFolder& temp) {
#if defined(PRODUCER_WORKBOOKS)
    // Built for Windows: the producers (Python libraries) ran on the build machine.
    (void)temp;
    return PRODUCER_WORKBOOKS;
#else
    // The command goes through a shell, so the script and folder paths are quoted to keep a path
    // with spaces one argument.
    const std::string command =
        std::string(PYTHON_EXECUTABLE) + " '" + PRODUCER_SCRIPT + "' '" + temp.path().string() + "'";
    // A function that returns a value cannot use the fatal ASSERT macros, so a failing script is
    // recorded with its command and the folder is returned regardless.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return temp.path();
#endif
}

}  // namespace

TEST(ReadFirstSheet, ReadsWhatRealProducersWrite) {
    const TempFolder temp;
    const std::filesystem::path folder = producer_folder(temp);

    // Five columns are counted where the rows list two: the count covers the whole sheet, the
    // pairs only A and B.
    const Expected cases[] = {
        {"openpyxl.xlsx", 5, common_rows("2024-01-02 3:04:05")},
        {"openpyxl_write_only.xlsx", 5, common_rows("2024-01-02 3:04:05")},
        {"xlsxwriter.xlsx", 5, common_rows("2024-01-02")},
        {"xlsxwriter_constant_memory.xlsx", 5, common_rows("2024-01-02")},
        {"pandas_openpyxl.xlsx", 5, common_rows("2024-01-02 03:04:05")},
        {"pandas_xlsxwriter.xlsx", 5, common_rows("2024-01-02 03:04:05")},
        {"xlsxwriter_features.xlsx",
         2,
         {{"粗体混排", "公式"},
          {"2", "#DIV/0!"},
          {"TRUE", "12:00:00"},
          {"2024年1月2日", "控制\x01字符"},
          {"123456789012345", "0.333333333333333"},
          {"_x0041_", "字面转义"}}},
        {"xlsxwriter_date1904.xlsx", 2, {{"2024-01-02 12:00", "1904"}}},
        {"second_sheet_first_in_file.xlsx", 2, {{"第一张", "工作表"}}},
    };
    for (const auto& expected : cases) expect_sheet(folder / expected.file, expected);
}

TEST(ReadFirstSheet, ShowsNumbersAsEachProducersFormatsShowThem) {
    const TempFolder temp;
    const std::filesystem::path folder = producer_folder(temp);
    const std::filesystem::path fixtures = READER_FIXTURES;
    struct File {
        std::filesystem::path path;
        // FORMAT_ROWS of write_producer_workbooks.py, and its formula row where the producer stores results.
        std::size_t rows;
    };
    const File files[] = {
        {folder / "formats_openpyxl.xlsx", 17},      {folder / "formats_xlsxwriter.xlsx", 18},
        {folder / "formats_xlwt.xls", 17},           {folder / "formats_wps_style.xlsx", 18},
        {fixtures / "libreoffice_formats.xlsx", 18}, {fixtures / "libreoffice_formats.xls", 18},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.path.filename().string());
        try {
            const spreadsheet::Sheet sheet = spreadsheet::read_first_sheet(file.path);
            // The count is checked before the loop, since a sheet read as empty would otherwise
            // pass with nothing compared. A wrong count ends the whole test, whereas a ReadError
            // moves on to the next file.
            ASSERT_EQ(sheet.rows.size(), file.rows);
            // Column A holds a value under a number format, column B as text what Excel shows for it.
            for (std::size_t i = 0; i < sheet.rows.size(); ++i) {
                // Rows are reported from 1, as a spreadsheet numbers them.
                EXPECT_EQ(sheet.row(i).first, sheet.row(i).second) << "row " << i + 1;
            }
        } catch (const spreadsheet::ReadError& e) {
            ADD_FAILURE() << "read failed: " << e.what();
        }
    }
}

TEST(ReadFirstSheet, ReadsTextRulesAsRealProducersWriteThem) {
    const TempFolder temp;
    const std::filesystem::path folder = producer_folder(temp);
    const std::filesystem::path fixtures = READER_FIXTURES;
    // TEXT_ROWS of write_producer_workbooks.py.
    const Rows rules = {
        {"原文件名", "新文件名"}, {"a,b.txt", "c;d.txt"}, {"say \"hi\".txt", "两\n行"}, {"001", " 空格 "}, {"only", ""},
    };
    for (const std::filesystem::path& file : {
             folder / "csv_module_utf8_bom.csv",
             folder / "csv_module_gb18030_semicolon.csv",
             folder / "pandas_utf8.csv",
             folder / "pandas_utf16.txt",
             fixtures / "libreoffice_utf8.csv",
             fixtures / "libreoffice_gb18030_semicolon.csv",
             fixtures / "libreoffice_unicode.txt",
         }) {
        // The named string has to outlive the call, because Expected keeps only the pointer from
        // c_str().
        const std::string name = file.filename().string();
        expect_sheet(file, {name.c_str(), 2, rules});
    }
}

TEST(ReadFirstSheet, ReadsWhatLibreOfficeWrites) {
    // LibreOffice computes the formulas itself; the legacy format keeps the full double, shown to the same
    // 15 digits.
    const Rows libreoffice_rows = {
        {"a.txt", "b.txt"},
        {" 前后空格 ", "新\t名"},
        {"1", "2.5"},
        {"TRUE", "FALSE"},
        {"2024-01-02", "2024-01-02 03:04:05"},
        {"粗体混排", "公式"},
        {"2", "#DIV/0!"},
        {"2024年1月2日", "0.333333333333333"},
        {"", ""},
    };
    const std::filesystem::path fixtures = READER_FIXTURES;
    expect_sheet(fixtures / "libreoffice.xlsx", {"libreoffice.xlsx", 5, libreoffice_rows});

    // The legacy format must yield the very same rows, which is why both calls share one table.
    expect_sheet(fixtures / "libreoffice.xls", {"libreoffice.xls", 5, libreoffice_rows});

    Rows large_rows;
    for (int i = 0; i < 1000; ++i) {
        std::string number = std::to_string(i);
        // Pads to four digits: 7 becomes "7", then three zeros go in front for "0007". The
        // subtraction is unsigned, so the loop must stay below 10000; 999 still leaves one zero to
        // insert.
        number.insert(0, 4 - number.size(), '0');
        large_rows.emplace_back("IMG_" + number + ".jpg", "照片_" + number + ".jpg");
    }
    expect_sheet(fixtures / "libreoffice_large.xls", {"libreoffice_large.xls", 2, large_rows});
}
