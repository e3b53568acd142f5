// The table writers: what they write reads back as written through this program's reader and helper and
// through openpyxl and pandas; they never replace a file unless told to, and a failure leaves nothing
// under the name and says why.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "spreadsheet/sheet_answer.h"
#include "spreadsheet/workbook_reader.h"
#include "spreadsheet/writing/csv_writer.h"
#include "spreadsheet/writing/table_format.h"
#include "spreadsheet/writing/write_failure_text.h"
#include "spreadsheet/writing/xlsx_writer.h"
#include "tests/spreadsheet/reader_test_zip.h"
#include "tests/spreadsheet/sheet_rows.h"
#include "tests/support/helper_process.h"
#include "tests/support/small_mount.h"
#include "tests/support/temp_folder.h"
#include "tests/support/without_dac_override.h"

using spreadsheet::ExistingFile;
using spreadsheet::TextTable;
using Rows = std::vector<std::pair<std::string, std::string>>;
namespace std_fs = std::filesystem;

namespace {

std::string long_chinese_name() {
    std::string name;
    for (int i = 0; i < 80; ++i) name += "长";
    return name + ".jpg";
}

// Names a folder may hold that a careless writer changes: digits a spreadsheet takes for numbers, text it
// takes for a formula, blanks, separators and quotes, escapes of its own, wide characters.
const TextTable kNames = {
    {"001", "001"},
    {"000123456789012", "000123456789012"},
    {"=1+1", "=1+1"},
    {"'quoted", "'quoted"},
    {"+86 138", "-5"},
    {" 前后空格 ", "a,b;c.txt"},
    {"say \"hi\".txt", "two\nlines"},
    {"x_x.txt", "&lt;b&gt;.txt"},
    {long_chinese_name(), "表情😀.png"},
    {"1.5E+3", "TRUE"},
};

// Cells that Office escapes as _xHHHH_ in a workbook: control characters, what XML cannot carry, and text
// that looks like such an escape.
const TextTable kEscapedCharacters = {
    {"tab\there", "cr\rhere"},
    {"_x0041_.txt", "_x004"},
    {"ctrl\x01\x1f.txt", "bell\a"},
    {"\xEF\xBF\xBF", "\xEF\xBF\xBE"},
};

Rows first_two_columns(const TextTable& table) {
    Rows rows;
    for (const auto& row : table) rows.emplace_back(row.size() > 0 ? row[0] : "", row.size() > 1 ? row[1] : "");
    return rows;
}

spreadsheet::Sheet read_through_helper(const std_fs::path& file) {
    HelperProcessRun run = run_helper_process(READ_WORKBOOK, file, std::chrono::seconds(30));
    EXPECT_TRUE(run.finished);
    return spreadsheet::sheet_from_helper(run.signalled, run.exit_code, std::move(run.output));
}

std::string output_of(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) output.append(buffer, n);
    return output;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string hex_of(const std::string& text) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char c : text) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 0xF]);
    }
    return hex;
}

// The lines read_back_table.py prints for `table`, up to its "--".
std::vector<std::string> hex_lines(const TextTable& table) {
    std::vector<std::string> lines;
    for (const auto& row : table) {
        std::string line;
        for (const auto& cell : row) line += (line.empty() ? "" : " ") + hex_of(cell);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> read_back(const char* reader, const std_fs::path& file) {
    return lines_of(output_of(std::string(PYTHON_EXECUTABLE) + " '" + READ_BACK_SCRIPT + "' " + reader + " '" +
                              file.string() + "'"));
}

std::vector<std::string> before_separator(const std::vector<std::string>& lines) {
    std::vector<std::string> head;
    for (const auto& line : lines) {
        if (line == "--") break;
        head.push_back(line);
    }
    return head;
}

void expect_reads_back(const std_fs::path& file, const TextTable& table) {
    SCOPED_TRACE(file.filename().string());
    try {
        EXPECT_EQ(text_rows(spreadsheet::read_first_sheet(file)), first_two_columns(table));
        EXPECT_EQ(text_rows(read_through_helper(file)), first_two_columns(table));
    } catch (const spreadsheet::ReadError& e) {
        ADD_FAILURE() << e.what();
    }
}

}  // namespace

TEST(WriteXlsx, ReadsBackAsWrittenThroughTheReaderAndTheHelper) {
    TempFolder folder;
    for (const TextTable* table : {&kNames, &kEscapedCharacters}) {
        ASSERT_FALSE(spreadsheet::write_xlsx(folder / "names.xlsx", *table, ExistingFile::replace).failure);
        expect_reads_back(folder / "names.xlsx", *table);
    }
    // The history window's rows: four columns, of which the rules are the first two.
    const TextTable history = {{"a.txt", "b.txt", "成功", ""}, {"c.txt", "d.txt", "失败", "文件已存在"}};
    ASSERT_FALSE(spreadsheet::write_xlsx(folder / "history.xlsx", history, ExistingFile::keep).failure);
    const spreadsheet::Sheet sheet = spreadsheet::read_first_sheet(folder / "history.xlsx");
    EXPECT_EQ(sheet.column_count, 4u);
    EXPECT_EQ(text_rows(sheet), first_two_columns(history));
}

TEST(WriteXlsx, OpenpyxlAndPandasSeeTextCellsFormattedAsText) {
    TempFolder folder;
    const auto file = folder / "names.xlsx";
    ASSERT_FALSE(spreadsheet::write_xlsx(file, kNames, ExistingFile::keep).failure);
    const std::vector<std::string> lines = read_back("openpyxl", file);
    ASSERT_EQ(lines.size(), 2 * kNames.size() + 2);
    EXPECT_EQ(before_separator(lines), hex_lines(kNames));
    for (std::size_t row = 0; row < kNames.size(); ++row) {
        EXPECT_EQ(lines[kNames.size() + 1 + row], "s:@ s:@") << "row " << row;
    }
    // Widths fitted to the longest text, two more for the margins: in A the 80 wide characters of the long
    // name, capped at 80; in B the 15 digits of "000123456789012".
    EXPECT_EQ(lines.back(), "A=80.7109 B=17.7109");
    EXPECT_EQ(read_back("pandas_xlsx", file), hex_lines(kNames));

    // Office's escapes are left as they are by openpyxl; Excel and this program decode them.
    ASSERT_FALSE(spreadsheet::write_xlsx(file, kEscapedCharacters, ExistingFile::replace).failure);
    EXPECT_EQ(before_separator(read_back("openpyxl", file)), hex_lines({{"tab\there", "cr_x000D_here"},
                                                                        {"_x005F_x0041_.txt", "_x004"},
                                                                        {"ctrl_x0001__x001F_.txt", "bell_x0007_"},
                                                                        {"_xFFFF_", "_xFFFE_"}}));
}

TEST(WriteXlsx, ColumnWidthsCountWideCharactersDoubleWithinBounds) {
    TempFolder folder;
    const auto file = folder / "widths.xlsx";
    const TextTable table = {{"a", "照片", "IMG_0001.JPG", std::string(200, 'x')}, {"", "照片照片照片", "", ""}};
    ASSERT_FALSE(spreadsheet::write_xlsx(file, table, ExistingFile::keep).failure);
    // 1 character -> the narrowest 8; 6 wide characters -> 12 + 2; 12 -> 14; 200 -> the widest 80.
    EXPECT_EQ(read_back("openpyxl", file).back(), "A=8.71094 B=14.7109 C=14.7109 D=80.7109");
}

TEST(WriteCsv, WritesWhatExcelWritesAsCsvUtf8) {
    const TextTable table = {{"a.txt", "b.txt"}, {"a,b", "c;d"}, {"say \"hi\"", "two\r\nlines"}, {"only"}, {}};
    EXPECT_EQ(spreadsheet::csv_bytes(table),
              "\xEF\xBB\xBF"
              "a.txt,b.txt\r\n\"a,b\",\"c;d\"\r\n\"say \"\"hi\"\"\",\"two\r\nlines\"\r\nonly\r\n\r\n");
    EXPECT_EQ(spreadsheet::csv_bytes({}), "\xEF\xBB\xBF");
}

TEST(WriteCsv, ReadsBackAsWrittenThroughTheReaderTheHelperAndPandas) {
    TempFolder folder;
    for (const TextTable* table : {&kNames, &kEscapedCharacters}) {
        ASSERT_FALSE(spreadsheet::write_csv(folder / "names.csv", *table, ExistingFile::replace));
        expect_reads_back(folder / "names.csv", *table);
    }
    ASSERT_FALSE(spreadsheet::write_csv(folder / "names.csv", kNames, ExistingFile::replace));
    EXPECT_EQ(read_back("pandas_csv", folder / "names.csv"), hex_lines(kNames));
    // A semicolon in the first record stays inside quotes, so the reader still finds the comma.
    const TextTable semicolons = {{"a;b;c.txt", "d.txt"}, {"e.txt", "f.txt"}};
    ASSERT_FALSE(spreadsheet::write_csv(folder / "semicolons.csv", semicolons, ExistingFile::keep));
    expect_reads_back(folder / "semicolons.csv", semicolons);
}

TEST(TableWriters, BytesThatAreNotUtf8) {
    TempFolder folder;
    const TextTable table = {{"bad\xFF.txt", "ok.txt"}, {"\xC3", "also\xE4\xB8"}};
    const spreadsheet::XlsxWriteOutcome written =
        spreadsheet::write_xlsx(folder / "names.xlsx", table, ExistingFile::keep);
    ASSERT_FALSE(written.failure);
    // A cell is XML text: each such byte becomes U+FFFD, and the writer counts the cells it changed.
    EXPECT_EQ(written.replaced_texts, 3u);
    EXPECT_EQ(text_rows(spreadsheet::read_first_sheet(folder / "names.xlsx")),
              (Rows{{"bad\uFFFD.txt", "ok.txt"}, {"\uFFFD", "also\uFFFD\uFFFD"}}));
    // CSV is bytes behind a UTF-8 BOM, which the reader takes as they are: the names come back unchanged.
    ASSERT_FALSE(spreadsheet::write_csv(folder / "names.csv", table, ExistingFile::keep));
    expect_reads_back(folder / "names.csv", table);
}

TEST(TableWriters, NeverReplaceAFileUnlessTheUserAgreed) {
    const TextTable table = {{"new", "content"}};
    struct Writer {
        const char* name;
        const char* file;
        std::function<std::optional<spreadsheet::WriteFailure>(const std_fs::path&, ExistingFile)> write;
    };
    const Writer writers[] = {
        {"xlsx", "out.xlsx",
         [&](const std_fs::path& path, ExistingFile existing) {
             return spreadsheet::write_xlsx(path, table, existing).failure;
         }},
        {"csv", "out.csv",
         [&](const std_fs::path& path, ExistingFile existing) {
             return spreadsheet::write_csv(path, table, existing);
         }},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        TempFolder folder;
        folder.write(writer.file, "old");
        const auto refused = writer.write(folder / writer.file, ExistingFile::keep);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->error, std::errc::file_exists);
        EXPECT_EQ(refused->path, folder / writer.file);
        EXPECT_EQ(spreadsheet::write_failure_text(*refused),
                  "导出失败：" + (folder / writer.file).string() + "：文件已存在");
        EXPECT_EQ(folder.snapshot(), (std::vector<std::string>{std::string(writer.file) + ":old"}));

        ASSERT_FALSE(writer.write(folder / writer.file, ExistingFile::replace));
        EXPECT_EQ(text_rows(spreadsheet::read_first_sheet(folder / writer.file)), first_two_columns(table));
        EXPECT_EQ(folder.names(), (std::vector<std::string>{writer.file}));

        // Not even a link whose target is missing is written through or replaced.
        std_fs::create_symlink("nowhere", folder / "link");
        const auto through_link = writer.write(folder / "link", ExistingFile::keep);
        ASSERT_TRUE(through_link);
        EXPECT_EQ(through_link->error, std::errc::file_exists);
        EXPECT_FALSE(std_fs::exists(folder / "nowhere"));

        folder.add("folder/");
        for (const ExistingFile existing : {ExistingFile::keep, ExistingFile::replace}) {
            const auto over_folder = writer.write(folder / "folder", existing);
            ASSERT_TRUE(over_folder);
            EXPECT_EQ(over_folder->error, std::errc::is_a_directory);
            EXPECT_EQ(spreadsheet::write_failure_text(*over_folder),
                      "导出失败：" + (folder / "folder").string() + "：已有同名的文件夹");
        }
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"folder", "link", writer.file}));
    }
}

TEST(TableWriters, AFailureLeavesNothingUnderTheNameAndSaysWhy) {
    TempFolder folder;
    // Distinct names, so that the workbook does not shrink to nothing in the zip.
    TextTable many;
    for (int i = 0; i < 20000; ++i) {
        many.push_back({"IMG_" + std::to_string(i * 7919 % 100003) + ".JPG", "照片_" + std::to_string(i) + ".JPG"});
    }
    struct Place {
        const char* name;
        std_fs::path folder;
        std::errc error;
        std::string reason;
    };
    folder.add("locked/");
    ASSERT_EQ(chmod((folder / "locked").c_str(), 0555), 0);
    SmallMount read_only(folder / "read_only", 64, SmallMount::Access::read_only);
    SmallMount full(folder / "full", 64);
    std::vector<Place> places = {
        {"folder without write permission", folder / "locked", std::errc::permission_denied, "没有写入权限"},
        {"missing folder", folder / "missing", std::errc::no_such_file_or_directory, "文件夹不存在"},
    };
    if (read_only.mounted()) {
        places.push_back(
            {"read-only file system", read_only.path(), std::errc::read_only_file_system, "磁盘是只读的，无法写入"});
    }
    if (full.mounted()) places.push_back({"full disk", full.path(), std::errc::no_space_on_device, "磁盘空间不足"});
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        for (const char* file : {"names.xlsx", "names.csv"}) {
            SCOPED_TRACE(file);
            const auto target = place.folder / file;
            std::optional<spreadsheet::WriteFailure> failure;
            {
                WithoutDacOverride obey_permissions;
                failure = std_fs::path(file).extension() == ".xlsx"
                              ? spreadsheet::write_xlsx(target, many, ExistingFile::keep).failure
                              : spreadsheet::write_csv(target, many, ExistingFile::keep);
            }
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->error, place.error) << failure->error.message();
            EXPECT_EQ(spreadsheet::write_failure_text(*failure), "导出失败：" + target.string() + "：" + place.reason);
            std::error_code ignored;
            EXPECT_TRUE(std_fs::is_empty(place.folder, ignored) || !std_fs::exists(place.folder));
        }
    }
    if (!read_only.mounted() || !full.mounted()) GTEST_SKIP() << read_only.why_unavailable();
    // A replacement that fails keeps the file it was to replace as it was.
    const auto kept = full.path() / "kept.xlsx";
    write_bytes(kept, "old");
    ASSERT_TRUE(spreadsheet::write_xlsx(kept, many, ExistingFile::replace).failure);
    EXPECT_EQ(read_bytes(kept), "old");
    EXPECT_EQ(std::distance(std_fs::directory_iterator(full.path()), std_fs::directory_iterator()), 1);
}

TEST(WriteXlsx, RefusesATablePastWhatASheetHolds) {
    TempFolder folder;
    const TextTable too_long(spreadsheet::kMaxSheetRows + 1, spreadsheet::TextRow{"a"});
    const auto failure = spreadsheet::write_xlsx(folder / "long.xlsx", too_long, ExistingFile::keep).failure;
    ASSERT_TRUE(failure);
    EXPECT_EQ(spreadsheet::write_failure_text(*failure), "导出失败：" + (folder / "long.xlsx").string() +
                                                             "：超出 Excel 工作表的范围（最多 1048576 行、16384 列）");
    const TextTable too_wide = {spreadsheet::TextRow(spreadsheet::kMaxSheetColumns + 1, "a")};
    EXPECT_TRUE(spreadsheet::write_xlsx(folder / "wide.xlsx", too_wide, ExistingFile::keep).failure);
    EXPECT_TRUE(folder.names().empty());
}

TEST(WriteXlsx, LibreOfficeOpensItAsWritten) {
    if (std::system("command -v soffice >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    TempFolder folder;
    for (const TextTable* table : {&kNames, &kEscapedCharacters}) {
        ASSERT_FALSE(spreadsheet::write_xlsx(folder / "names.xlsx", *table, ExistingFile::replace).failure);
        EXPECT_EQ(read_back("libreoffice", folder / "names.xlsx"), hex_lines(*table));
    }
}

// A cell that repeats its left neighbour shares its string; any other cell, even one repeating a text
// further away, gets its own, and an empty cell in between breaks the chain.
// Files this process holds open that are no longer in any folder: a temporary file a writer forgot to
// close keeps its disk space until the program ends.
std::size_t deleted_files_held_open() {
    std::size_t held = 0;
    for (const auto& fd : std_fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std_fs::read_symlink(fd.path(), error).string().ends_with(" (deleted)")) ++held;
    }
    return held;
}

TEST(WriteXlsx, RepeatedAndEmptyCellsReadBackInPlace) {
    TempFolder folder;
    const TextTable table = {{"a", "a", "a"}, {"b", "a", "b"}, {"", "b"}, {"c", "", "c"}, {}, {"d", "d"}};
    const auto file = folder / "cells.xlsx";
    ASSERT_FALSE(spreadsheet::write_xlsx(file, table, ExistingFile::keep).failure);
    const std::vector<std::string> lines = read_back("openpyxl", file);
    // The empty row stays where it was: openpyxl shows it as a row of empty cells.
    EXPECT_EQ(before_separator(lines),
              (std::vector<std::string>{"61 61 61", "62 61 62", "- 62 -", "63 - 63", "- - -", "64 64 -"}));
    // Rows without a value are not rules, so the reader leaves the empty one out.
    EXPECT_EQ(text_rows(spreadsheet::read_first_sheet(file)),
              (Rows{{"a", "a"}, {"b", "a"}, {"", "b"}, {"c", ""}, {"d", "d"}}));
    const std::size_t held_before = deleted_files_held_open();
    ASSERT_FALSE(spreadsheet::write_xlsx(folder / "empty.xlsx", {}, ExistingFile::keep).failure);
    EXPECT_EQ(deleted_files_held_open(), held_before);
    EXPECT_TRUE(spreadsheet::read_first_sheet(folder / "empty.xlsx").rows.empty());
    EXPECT_EQ(read_back("openpyxl", folder / "empty.xlsx"), (std::vector<std::string>{"--", ""}));
}

TEST(WriteXlsx, RefusesATextLongerThanACellHolds) {
    TempFolder folder;
    std::string longest;
    for (int i = 0; i < 32767; ++i) longest += "长";
    // Excel counts characters, not bytes: 32767 of them fit, one more does not.
    ASSERT_FALSE(spreadsheet::write_xlsx(folder / "longest.xlsx", {{"a", longest}}, ExistingFile::keep).failure);
    EXPECT_EQ(text_rows(spreadsheet::read_first_sheet(folder / "longest.xlsx")), (Rows{{"a", longest}}));
    const auto failure =
        spreadsheet::write_xlsx(folder / "too_long.xlsx", {{"a", longest + "x"}}, ExistingFile::keep).failure;
    ASSERT_TRUE(failure);
    EXPECT_EQ(spreadsheet::write_failure_text(*failure),
              "导出失败：" + (folder / "too_long.xlsx").string() + "：单元格中的文字超过 32767 个字符");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"longest.xlsx"}));
}

// What the window shows of a long export and how it stops one: the writers report the rows written as
// they go and once more at the end, then say when they put the file in place; told to stop, they leave
// nothing behind.
TEST(TableWriters, ReportProgressAndStopWhenTold) {
    TextTable many;
    for (int i = 0; i < 2000; ++i) many.push_back({"name" + std::to_string(i), "name" + std::to_string(i)});
    struct Writer {
        const char* name;
        std::function<std::optional<spreadsheet::WriteFailure>(const std_fs::path&, const spreadsheet::WriteProgress&)>
            write;
    };
    const Writer writers[] = {
        {"names.xlsx",
         [&](const std_fs::path& path, const spreadsheet::WriteProgress& progress) {
             return spreadsheet::write_xlsx(path, many, ExistingFile::keep, progress).failure;
         }},
        {"names.csv",
         [&](const std_fs::path& path, const spreadsheet::WriteProgress& progress) {
             return spreadsheet::write_csv(path, many, ExistingFile::keep, progress);
         }},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        TempFolder folder;
        std::vector<std::string> events;
        const spreadsheet::WriteProgress watched{
            .keep_going =
                [&](std::size_t rows) {
                    events.push_back(std::to_string(rows));
                    return true;
                },
            .placing = [&] { events.push_back("placing"); },
        };
        ASSERT_FALSE(writer.write(folder / writer.name, watched));
        ASSERT_GE(events.size(), 4u);
        EXPECT_EQ(events.front(), "0");
        EXPECT_EQ(events[events.size() - 2], "2000");
        EXPECT_EQ(events.back(), "placing");
        for (std::size_t i = 1; i + 1 < events.size(); ++i) EXPECT_LE(std::stoul(events[i - 1]), std::stoul(events[i]));
        EXPECT_EQ(folder.names(), (std::vector<std::string>{writer.name}));

        // Stopped at the start, halfway and after the last row: never placed, nothing left, not even open.
        for (const std::size_t stop_at : {std::size_t{0}, std::size_t{1000}, std::size_t{2000}}) {
            SCOPED_TRACE(stop_at);
            TempFolder stopped_in;
            bool placed = false;
            const spreadsheet::WriteProgress stopping{
                .keep_going = [&](std::size_t rows) { return rows < stop_at; },
                .placing = [&] { placed = true; },
            };
            const std::size_t held_before = deleted_files_held_open();
            const auto failure = writer.write(stopped_in / writer.name, stopping);
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->error, std::errc::operation_canceled);
            EXPECT_FALSE(placed);
            EXPECT_TRUE(stopped_in.names().empty());
            EXPECT_EQ(deleted_files_held_open(), held_before);
        }
    }
}

TEST(TableFormat, IsTheExtensionInAnyLetterCase) {
    const std::pair<const char*, std::optional<spreadsheet::TableFormat>> cases[] = {
        {"names.xlsx", spreadsheet::TableFormat::xlsx}, {"名称.XLSX", spreadsheet::TableFormat::xlsx},
        {"a.b.Csv", spreadsheet::TableFormat::csv},     {"names.xls", std::nullopt},
        {"names", std::nullopt},                        {".csv", std::nullopt},
        {"names.csv.txt", std::nullopt},
    };
    for (const auto& [file, format] : cases) EXPECT_EQ(spreadsheet::table_format_of(file), format) << file;
}
