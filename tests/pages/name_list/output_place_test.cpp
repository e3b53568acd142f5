/*
 * Checks how the place of the output folder affects which items may be copied. A folder that is
 * the output folder or contains it would be copied into itself, so list_source_items leaves it
 * out, and item_holding_output names such an item in a list already chosen. The tests use real
 * folders and links, because the answer depends on where a path leads and not on how it is
 * spelled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/names/name_rules.h"
#include "pages/name_list/output_place.h"
#include "pages/name_list/source_listing.h"
#include "tests/support/temp_folder.h"

using engine::TargetKind;
using Lines = std::vector<std::string>;
namespace std_fs = std::filesystem;

// Output paths that do not exist yet must work too: with w4/new/out, neither new nor out has been
// made, and w4 is still recognised as the holder.
TEST(SourceListing, LeavesOutTheFolderThatIsOrHoldsTheOutputFolder) {
    struct Case {
        const char* name;
        std::function<std_fs::path(const TempFolder& source, const TempFolder& elsewhere)> output;
        Lines listed;
    };
    const Case cases[] = {
        {"the default output folder", [](auto& s, auto&) { return s / "重命名结果"; }, {"w4", "x"}},
        {"typed with a trailing separator",
         [](auto& s, auto&) { return std_fs::path((s / "重命名结果").string() + "/"); },
         {"w4", "x"}},
        {"typed with a dot and a dot-dot",
         [](auto& s, auto&) { return s.path() / "x" / ".." / "." / "重命名结果"; },
         {"w4", "x"}},
        {"reached through a link to the source folder",
         [](auto& s, auto& e) {
             std_fs::create_symlink(s.path(), e / "link");
             return e / "link/重命名结果";
         },
         {"w4", "x"}},
        {"inside a subfolder", [](auto& s, auto&) { return s / "w4/out"; }, {"x", "重命名结果"}},
        {"inside a subfolder, not made yet", [](auto& s, auto&) { return s / "w4/new/out"; }, {"x", "重命名结果"}},
        {"inside the target of a linked subfolder",
         [](auto& s, auto& e) {
             std_fs::create_directories(e / "target/out");
             // The item itself is the link here, and its target holds the output, so "linked" is
             // left out.
             std_fs::create_directory_symlink(e / "target", s / "linked");
             return e / "target/out";
         },
         {"w4", "x", "重命名结果"}},
        {"reached only through a link inside a subfolder, which a copy keeps as a link",
         [](auto& s, auto& e) {
             std_fs::create_directories(e / "target/out");
             // Here the link lies deeper, inside w4. Copying w4 does not descend through it and so
             // cannot reach the output, which is why w4 stays listed.
             std_fs::create_directory_symlink(e / "target", s / "w4/inner");
             return e / "target/out";
         },
         {"w4", "x", "重命名结果"}},
        {"elsewhere", [](auto&, auto& e) { return e / "out"; }, {"w4", "x", "重命名结果"}},
        {"the source folder itself", [](auto& s, auto&) { return s.path(); }, {"w4", "x", "重命名结果"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder source({"x/", "w4/", "重命名结果/", "重命名结果/w4/", "file.txt"});
        TempFolder elsewhere;
        // Called before the listing because some of these functions add links to the source
        // folder.
        const std_fs::path output = c.output(source, elsewhere);
        const Lines listed = name_list::list_source_items(
                                 {.source_folder = source.path(), .target = TargetKind::dir, .output_folder = output})
                                 .names;
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(name_list::list_source_items(
                      {.source_folder = source.path(), .target = TargetKind::file, .output_folder = output})
                      .names,
                  Lines{"file.txt"});
    }
}

// One link leads to the parent of the source folder and the other to the source folder itself.
// Both lead to places above the output, so x alone remains.
TEST(SourceListing, ALinkToAFolderAboveTheOutputFolderHoldsIt) {
    TempFolder source({"x/"});
    std_fs::create_directory_symlink(source.path().parent_path(), source / "up");
    std_fs::create_directory_symlink(source.path(), source / "self");
    EXPECT_EQ(name_list::list_source_items(
                  {.source_folder = source.path(), .target = TargetKind::dir, .output_folder = source / "重命名结果"})
                  .names,
              Lines{"x"});
}

// A file with a temporary name is kept out of the names but still adds to the temporary count.
TEST(SourceListing, KeepsCountingTemporaryNames) {
    TempFolder source({"a.txt", ".__tmp_renamer__0123456789abcdef0123456789abcdef.txt"});
    const auto listing = name_list::list_source_items({.source_folder = source.path(), .output_folder = source / "o"});
    EXPECT_EQ(listing.names, Lines{"a.txt"});
    EXPECT_EQ(listing.temporary, 1u);
}

// An output folder equal to an item counts as held by it, and a holder missing from the list gives
// no answer, as with {"a"} and b/c/out. The message shows a line break in a name as a visible
// symbol.
TEST(OutputPlace, FindsTheFirstCopiedItemHoldingTheOutputFolder) {
    TempFolder source({"a/", "b/", "b/c/"});
    const Lines a_b = {"a", "b"};
    const Lines a = {"a"};
    EXPECT_EQ(name_list::item_holding_output(source.path(), a_b, source / "b/c/out"), "b");
    EXPECT_EQ(name_list::item_holding_output(source.path(), a, source / "b/c/out"), std::nullopt);
    EXPECT_EQ(name_list::item_holding_output(source.path(), a_b, source / "a"), "a");
    EXPECT_EQ(name_list::output_inside_item_message("b\n"), "输出目录位于要复制的“b\u240a”之中，请另选输出目录。");
}
