// The table writers on Windows, where the scratch file is the Windows one: what they write reads back as
// written, a file is replaced only when the user agreed, a failure or a stop leaves nothing, and paths
// past 260 characters and names with wide characters work. The Linux suite reads the same workbooks back
// through other programs too (table_writer_test.cpp).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/fs/file_system.h"
#include "engine/text/path_text.h"
#include "spreadsheet/workbook_reader.h"
#include "spreadsheet/writing/csv_writer.h"
#include "spreadsheet/writing/write_failure_text.h"
#include "spreadsheet/writing/xlsx_writer.h"
#include "tests/spreadsheet/sheet_rows.h"
#include "tests/support/temp_folder.h"

using spreadsheet::ExistingFile;
using spreadsheet::TextTable;
using Rows = std::vector<std::pair<std::string, std::string>>;
namespace std_fs = std::filesystem;

namespace {

const TextTable kNames = {
    {"001", "001"},
    {"000123456789012", "000123456789012"},
    {"=1+1", "=1+1"},
    {" 前后空格 ", "a,b;c.txt"},
    {"表情😀.png", "two\nlines"},
    {"x_x0041_.txt", "&lt;b&gt;.txt"},
};

Rows first_two_columns(const TextTable& table) {
    Rows rows;
    for (const auto& row : table) rows.emplace_back(row.at(0), row.at(1));
    return rows;
}

struct Writer {
    const char* file;
    std::function<std::optional<spreadsheet::WriteFailure>(const std_fs::path&, const TextTable&, ExistingFile,
                                                           const spreadsheet::WriteProgress&)>
        write;
};

const Writer kWriters[] = {
    {"names.xlsx",
     [](const std_fs::path& path, const TextTable& table, ExistingFile existing,
        const spreadsheet::WriteProgress& progress) {
         return spreadsheet::write_xlsx(path, table, existing, progress).failure;
     }},
    {"names.csv",
     [](const std_fs::path& path, const TextTable& table, ExistingFile existing,
        const spreadsheet::WriteProgress& progress) {
         return spreadsheet::write_csv(path, table, existing, progress);
     }},
};

// libxlsxwriter keeps a sheet's rows in a file of its own in the user's temporary folder (tmpfileplus names
// it `tmp.` and ten random characters), opened to be deleted when it is closed.
std::vector<std::string> library_temporary_files() {
    std::vector<std::string> names;
    for (const auto& entry : std_fs::directory_iterator(std_fs::temp_directory_path())) {
        std::string name = engine::utf8_from_path(entry.path().filename());
        if (name.starts_with("tmp.")) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(TableWritersOnWindows, WriteReadBackAndReplaceOnlyWhenAgreed) {
    for (const auto& writer : kWriters) {
        SCOPED_TRACE(writer.file);
        TempFolder folder({"照片/"});
        const auto target = folder / (std::string("照片/名单_") + writer.file);
        ASSERT_FALSE(writer.write(target, kNames, ExistingFile::keep, {}));
        EXPECT_EQ(text_rows(spreadsheet::read_first_sheet(target)), first_two_columns(kNames));

        const TextTable other = {{"a.txt", "b.txt"}};
        const auto refused = writer.write(target, other, ExistingFile::keep, {});
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->error, std::errc::file_exists);
        EXPECT_EQ(spreadsheet::write_failure_text(*refused),
                  "导出失败：" + engine::utf8_from_path(target) + "：文件已存在");
        EXPECT_EQ(text_rows(spreadsheet::read_first_sheet(target)), first_two_columns(kNames));

        ASSERT_FALSE(writer.write(target, other, ExistingFile::replace, {}));
        EXPECT_EQ(text_rows(spreadsheet::read_first_sheet(target)), first_two_columns(other));
        EXPECT_EQ(folder.names(), std::vector<std::string>{"照片"});
    }
}

TEST(TableWritersOnWindows, FailuresAndStopsLeaveNothing) {
    for (const auto& writer : kWriters) {
        SCOPED_TRACE(writer.file);
        TempFolder folder({"taken/"});
        for (const ExistingFile existing : {ExistingFile::keep, ExistingFile::replace}) {
            const auto over_folder = writer.write(folder / "taken", kNames, existing, {});
            ASSERT_TRUE(over_folder);
            EXPECT_EQ(spreadsheet::write_failure_text(*over_folder),
                      "导出失败：" + engine::utf8_from_path(folder / "taken") + "：已有同名的文件夹");
        }
        const auto missing = writer.write(folder / "missing/names", kNames, ExistingFile::keep, {});
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->error, std::errc::no_such_file_or_directory) << missing->error.message();

        bool placed = false;
        const spreadsheet::WriteProgress stopping{.keep_going = [](std::size_t rows) { return rows == 0; },
                                                  .placing = [&] { placed = true; }};
        const auto stopped = writer.write(folder / writer.file, kNames, ExistingFile::keep, stopping);
        ASSERT_TRUE(stopped);
        EXPECT_EQ(stopped->error, std::errc::operation_canceled);
        EXPECT_FALSE(placed);
        EXPECT_EQ(folder.names(), std::vector<std::string>{"taken"});
    }
}

// The reader opens a workbook by its plain path, so what is written this deep is checked by its kind only. The
// file's own name has wide characters too, as libxlsxwriter turns the whole UTF-8 name into UTF-16.
TEST(TableWritersOnWindows, PathsPastTheOldLimit) {
    TempFolder folder;
    // The writers get the plain form, which Win32 calls limit to 260 characters; the folders are made
    // through the `\\?\` form, which takes backslashes only.
    std::wstring plain = std_fs::path(folder.path()).make_preferred().native();
    if (plain.starts_with(LR"(\\?\)")) plain.erase(0, 4);
    for (int i = 0; i < 6; ++i) {
        plain += L"\\" + std::wstring(60, static_cast<wchar_t>(L'a' + i));
        const std::wstring deep = LR"(\\?\)" + plain;
        ASSERT_TRUE(CreateDirectoryW(deep.c_str(), nullptr)) << "error " << GetLastError();
    }
    const std_fs::path target(plain);
    for (const auto& writer : kWriters) {
        SCOPED_TRACE(writer.file);
        const std_fs::path file = target / engine::path_from_utf8(std::string("名单_") + writer.file);
        ASSERT_GT(file.native().size(), 260u);
        ASSERT_FALSE(writer.write(file, kNames, ExistingFile::keep, {}));
        EXPECT_EQ(engine::fs::lookup(file), engine::fs::EntryKind::regular_file);
        ASSERT_FALSE(writer.write(file, kNames, ExistingFile::replace, {}));
        const auto refused = writer.write(file, kNames, ExistingFile::keep, {});
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->error, std::errc::file_exists);
    }
}

TEST(XlsxWriterOnWindows, LeavesNoTemporaryFileOfItsLibrary) {
    TempFolder folder;
    const auto before = library_temporary_files();
    const TextTable many(300, spreadsheet::TextRow{"a.txt", "b.txt"});
    std::vector<std::string> while_writing;
    // Asked after the first rows, while the library holds them in its temporary file.
    const spreadsheet::WriteProgress watching{
        .keep_going =
            [&](std::size_t rows) {
                if (rows == 128) while_writing = library_temporary_files();
                return true;
            },
        .placing = {},
    };
    ASSERT_FALSE(spreadsheet::write_xlsx(folder / "名单.xlsx", many, ExistingFile::keep, watching).failure);
    ASSERT_GT(while_writing.size(), before.size()) << "the library keeps its rows somewhere else";
    EXPECT_EQ(library_temporary_files(), before);

    // A sheet without rows is never assembled from that file.
    ASSERT_FALSE(spreadsheet::write_xlsx(folder / "空.xlsx", {}, ExistingFile::keep).failure);
    EXPECT_EQ(library_temporary_files(), before);

    // Stopped between rows.
    bool placed = false;
    const spreadsheet::WriteProgress stopping{
        .keep_going = [](std::size_t rows) { return rows < 128; },
        .placing = [&] { placed = true; },
    };
    const auto stopped = spreadsheet::write_xlsx(folder / "停止.xlsx", many, ExistingFile::keep, stopping);
    ASSERT_TRUE(stopped.failure);
    EXPECT_EQ(stopped.failure->error, std::errc::operation_canceled);
    EXPECT_FALSE(placed);
    EXPECT_EQ(library_temporary_files(), before);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"名单.xlsx", "空.xlsx"}));
}
