/*
 * Checks the rows that name_export_rows makes from a folder: which entries it lists and in what
 * order, what it does with folders it can't list, and whether the rows survive being saved and
 * loaded. The last test takes them through the xlsx and csv writers, the sheet reader,
 * resolve_rules and the two-phase rename, and expects the folder to come out as it went in.
 */
#include "pages/workbook/name_export.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "pages/workbook/rule_resolution.h"
#include "spreadsheet/workbook_reader.h"
#include "spreadsheet/writing/csv_writer.h"
#include "spreadsheet/writing/xlsx_writer.h"
#include "tests/support/temp_folder.h"
#include "tests/support/without_dac_override.h"

namespace workbook {

namespace std_fs = std::filesystem;
using engine::HiddenEntries;

namespace {

// Column A of the rows, after checking that column B repeats it.
std::vector<std::string> exported_names(const spreadsheet::TextTable& rows) {
    // A row of the wrong width is reported by the first check; at() then throws on a missing
    // column rather than reading past the end.
    std::vector<std::string> names;
    for (const auto& row : rows) {
        EXPECT_EQ(row.size(), 2u);
        EXPECT_EQ(row.at(0), row.at(1));
        names.push_back(row.at(0));
    }
    return names;
}

}  // namespace

TEST(NameExportRows, ListsTheChosenEntriesInNaturalOrder) {
    TempFolder folder({"b.txt", "a10.txt", "a2.txt", "sub10/", "sub2/", ".hidden", ".hidden_dir/", "IMG 1.JPG",
                       ".__tmp_renamer__0123456789abcdef0123456789abcdef.txt",
                       ".__tmp_renamer__fedcba9876543210fedcba9876543210/"});
    // A link whose target is missing appears in none of the expected lists, while a link to a file
    // is listed as a file.
    std_fs::create_symlink("nowhere", folder / "dangling");
    std_fs::create_symlink("b.txt", folder / "link_to_file");
    struct Case {
        const char* name;
        ExportedEntries entries;
        HiddenEntries hidden;
        std::vector<std::string> names;
    };
    // Natural order puts a2 before a10 and ignores case, so IMG 1.JPG stands between b.txt and
    // link_to_file.
    const Case cases[] = {
        {"files",
         ExportedEntries::files,
         HiddenEntries::skipped,
         {"a2.txt", "a10.txt", "b.txt", "IMG 1.JPG", "link_to_file"}},
        {"folders", ExportedEntries::folders, HiddenEntries::skipped, {"sub2", "sub10"}},
        {"all, one natural order across files and folders",
         ExportedEntries::all,
         HiddenEntries::skipped,
         {"a2.txt", "a10.txt", "b.txt", "IMG 1.JPG", "link_to_file", "sub2", "sub10"}},
        {"hidden files listed, temporary names never",
         ExportedEntries::files,
         HiddenEntries::listed,
         {".hidden", "a2.txt", "a10.txt", "b.txt", "IMG 1.JPG", "link_to_file"}},
        {"hidden folders listed, temporary names never",
         ExportedEntries::folders,
         HiddenEntries::listed,
         {".hidden_dir", "sub2", "sub10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(exported_names(name_export_rows(folder.path(), c.entries, c.hidden).rows), c.names);
    }
}

TEST(NameExportRows, MissingAndUnreadableFolders) {
    TempFolder folder({"locked/", "locked/a.txt", "plain.txt"});
    // A missing path and a path to a plain file both give no rows and no exception, unlike the
    // locked folder below.
    EXPECT_TRUE(name_export_rows(folder / "missing", ExportedEntries::all, HiddenEntries::listed).rows.empty());
    EXPECT_TRUE(name_export_rows(folder / "plain.txt", ExportedEntries::all, HiddenEntries::listed).rows.empty());
    ASSERT_EQ(chmod((folder / "locked").c_str(), 0), 0);
    // Root may read a folder despite mode 0, and the throw would then not happen. Declared after
    // the TempFolder, so it is destroyed before it.
    WithoutDacOverride obey_permissions;
    EXPECT_THROW(name_export_rows(folder / "locked", ExportedEntries::all, HiddenEntries::listed),
                 std_fs::filesystem_error);
}

// The round trip the export is for: written, loaded back unchanged and run, it renames nothing.
TEST(NameExportRows, LoadedBackUnchangedAndRunChangesNoName) {
    // Names that a spreadsheet could alter: digits with leading zeros, a formula, a leading quote,
    // CSV separators and quotes. In xlsx text _x0041_ is the escape for "A", so unless it is
    // escaped itself x_x0041_.txt would come back as xA.txt.
    TempFolder folder({"001.jpg", "000123456789012.png", "=1+1.txt", "'quoted.txt", "a,b;c.txt", "say \"hi\".txt",
                       "IMG_0001.JPG", "IMG_0001 (2).JPG", "中文名称很长很长很长很长很长很长.docx", "sub/",
                       "x_x0041_.txt"});
    // The exports go to a folder of their own, or they would show up in the snapshots compared
    // below.
    TempFolder exports;
    const spreadsheet::TextTable rows =
        name_export_rows(folder.path(), ExportedEntries::all, HiddenEntries::skipped).rows;
    // Both writers report failure through a value that tests true, so false means the file was
    // written.
    ASSERT_FALSE(spreadsheet::write_xlsx(exports / "names.xlsx", rows, spreadsheet::ExistingFile::keep).failure);
    ASSERT_FALSE(spreadsheet::write_csv(exports / "names.csv", rows, spreadsheet::ExistingFile::keep));
    const std::vector<std::string> before = folder.snapshot();
    for (const char* file : {"names.xlsx", "names.csv"}) {
        SCOPED_TRACE(file);
        const spreadsheet::Sheet sheet = spreadsheet::read_first_sheet(exports / file);
        std::vector<RenameRule> rules;
        for (std::size_t i = 0; i < sheet.rows.size(); ++i) rules.push_back({sheet.row(i).first, sheet.row(i).second});
        // A header row or a dropped row would change the count.
        ASSERT_EQ(rules.size(), rows.size());
        const RulePlan plan = resolve_rules(folder.path(), rules);
        EXPECT_TRUE(plan.not_found.empty());
        for (const auto& pair : plan.rename_pairs) EXPECT_EQ(pair.old_name, pair.new_name);
        engine::execute_two_phase_rename(folder.path(), plan.rename_pairs);
        // Snapshots pair names with contents, so two files that had swapped names would be noticed
        // too.
        EXPECT_EQ(folder.snapshot(), before);
    }
}

}  // namespace workbook
