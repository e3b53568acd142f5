/*
 * Lists real temporary folders and compares the result with exact, ordered lists of names, so both
 * the choice of entries and their order are checked. Each test builds its own folder and covers
 * one side of listing: the extension filter, the kind of entry behind a link, hidden names, paths
 * that are no folder, ties in the sort order, unreadable folders and the temporary names of a
 * rename run. The expected order ignores letter case and compares digits as numbers. The helper
 * that reads a folder directly supplies the one order that cannot be written down beforehand.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"
#include "engine/names/natural_sort_key.h"
#include "tests/engine/support/permission_checks.h"
#include "tests/support/temp_folder.h"

using namespace engine;
namespace std_fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

// Names in the order the file system lists them, the order equal keys must keep.
Names folder_order(const std_fs::path& folder) {
    // Reads with readdir and does not sort. The comparison relies on two scans of an unchanged
    // folder returning entries in the same order.
    Names names;
    DIR* dir = opendir(folder.c_str());
    while (const dirent* d = readdir(dir)) {
        // Copied into a string at once, because a later readdir call may overwrite the entry.
        const std::string name = d->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    return names;
}

}  // namespace

// The filter is trimmed, a wildcard before the dot is dropped, and the rest is compared as a
// suffix after a dot, ignoring case. So " *.TXT " selects the same five files as "txt".
TEST(ListItems, ExtensionFilter) {
    const TempFolder dir({"a.txt", "B.Txt", "c.TXT.bak", "d.tar.gz", "e.gz", ".txt", "..txt", "f.jpg", "g", "txt",
                          "h.txt.txt", "i.txt ", "文件.文本", "sub.txt/"});
    const Names all = {"..txt", ".txt", "a.txt",     "B.Txt",  "c.TXT.bak", "d.tar.gz", "e.gz",
                       "f.jpg", "g",    "h.txt.txt", "i.txt ", "txt",       "文件.文本"};
    // The name .txt matches as a plain suffix although it has nothing before its dot. The file
    // called txt has no dot, and "i.txt " ends in a blank, so neither matches: blanks are trimmed
    // from the filter but not from names.
    const Names txt = {"..txt", ".txt", "a.txt", "B.Txt", "h.txt.txt"};
    struct Case {
        const char* name;
        std::optional<std::string> filter;
        Names expected;
    };
    const Case cases[] = {
        {"absent", std::nullopt, all},
        {"empty", "", all},
        {"blanks", " \u3000\t", all},
        {"a star", "*", all},
        {"a star with blanks", " * ", all},
        {"lower case", "txt", txt},
        {"upper case matches any case", "TXT", txt},
        {"blanks around are trimmed", " txt ", txt},
        {"a leading dot is the extension's own", ".txt", txt},
        {"a wildcard before the dot, as file pickers write it", "*.txt", txt},
        {"a wildcard in capitals", " *.TXT ", txt},
        {"a suffix, not the split extension", "gz", {"d.tar.gz", "e.gz"}},
        {"two extensions", "tar.gz", {"d.tar.gz"}},
        {"a list is one literal suffix", "txt,jpg", {}},
        {"the last extension only", "bak", {"c.TXT.bak"}},
        {"chinese extension", "文本", {"文件.文本"}},
        {"no match", "png", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An absent filter is tested by leaving the argument out, which is a different call from
        // passing an empty string; both must list everything.
        const Names listed = c.filter ? list_items(dir.path(), TargetKind::file, std::string_view(*c.filter))
                                      : list_items(dir.path(), TargetKind::file);
        EXPECT_EQ(listed, c.expected);
    }
    // The filter does not apply to folders: sub.txt is listed for "png" just as for "txt".
    EXPECT_EQ(list_items(dir.path(), TargetKind::dir, "txt"), Names{"sub.txt"});
    EXPECT_EQ(list_items(dir.path(), TargetKind::dir, "png"), Names{"sub.txt"});
}

// An entry counts as what its link finally leads to. Links that end nowhere, directly or through
// another link, and links to a pipe are neither files nor folders, so they appear in neither list.
TEST(ListItems, KindsWithLinksFollowed) {
    const TempFolder dir({"file.txt", "folder/", ".hidden", ".hidden_folder/"});
    std_fs::create_symlink("file.txt", dir / "link_to_file.txt");
    std_fs::create_symlink("folder", dir / "link_to_folder");
    std_fs::create_symlink("nowhere.txt", dir / "dangling.txt");
    std_fs::create_symlink("dangling.txt", dir / "link_to_dangling.txt");
    ASSERT_EQ(mkfifo((dir / "pipe.txt").c_str(), 0600), 0);
    std_fs::create_symlink("pipe.txt", dir / "link_to_pipe.txt");
    // A device node needs root; without it the other kinds still show that only files and folders count.
    mknod((dir / "device.txt").c_str(), S_IFCHR | 0600, makedev(1, 3));

    EXPECT_EQ(list_items(dir.path(), TargetKind::file), (Names{".hidden", "file.txt", "link_to_file.txt"}));
    EXPECT_EQ(list_items(dir.path(), TargetKind::dir), (Names{".hidden_folder", "folder", "link_to_folder"}));
    // The names dangling.txt, pipe.txt and the links to them would all pass this filter, so it is
    // their kind that keeps them out.
    EXPECT_EQ(list_items(dir.path(), TargetKind::file, "txt"), (Names{"file.txt", "link_to_file.txt"}));
}

// Hidden means that the name begins with a dot. Dots further in do not count, so a.b.JPG and the
// folder sub.d stay when hidden entries are skipped. Skipping and filtering are independent:
// ._IMG_0001.JPG passes the jpg filter and is dropped only by the skip.
TEST(ListItems, HiddenEntriesAreLeftOutOnlyWhenAsked) {
    const TempFolder dir({"IMG_0001.JPG", "._IMG_0001.JPG", ".nomedia", ".DS_Store", "..JPG", "a.b.JPG", "相册/",
                          ".thumbnails/", "sub.d/"});
    struct Case {
        const char* name;
        TargetKind target;
        std::optional<std::string> filter;
        HiddenEntries hidden;
        Names expected;
    };
    const Case cases[] = {
        {"files, hidden listed by default",
         TargetKind::file,
         std::nullopt,
         HiddenEntries::listed,
         {"..JPG", "._IMG_0001.JPG", ".DS_Store", ".nomedia", "a.b.JPG", "IMG_0001.JPG"}},
        {"files, hidden skipped", TargetKind::file, std::nullopt, HiddenEntries::skipped, {"a.b.JPG", "IMG_0001.JPG"}},
        {"the filter lets a companion file through",
         TargetKind::file,
         "jpg",
         HiddenEntries::listed,
         {"..JPG", "._IMG_0001.JPG", "a.b.JPG", "IMG_0001.JPG"}},
        {"the filter with hidden skipped",
         TargetKind::file,
         "jpg",
         HiddenEntries::skipped,
         {"a.b.JPG", "IMG_0001.JPG"}},
        {"folders, hidden listed",
         TargetKind::dir,
         std::nullopt,
         HiddenEntries::listed,
         {".thumbnails", "sub.d", "相册"}},
        {"folders, hidden skipped", TargetKind::dir, std::nullopt, HiddenEntries::skipped, {"sub.d", "相册"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The view points into the case's own string, which lives as long as the table, so it
        // stays valid throughout the call.
        const std::optional<std::string_view> filter =
            c.filter ? std::optional<std::string_view>(*c.filter) : std::nullopt;
        EXPECT_EQ(list_items(dir.path(), c.target, filter, c.hidden), c.expected);
    }
    // Leaving out both the filter and the hidden setting must give the same list as the first
    // case, which pins the defaults.
    EXPECT_EQ(list_items(dir.path(), TargetKind::file), cases[0].expected);
}

// A path that leads to no folder gives an empty list and no exception, unlike a folder that exists
// but cannot be read.
TEST(ListItems, PathsThatAreNotFolders) {
    const TempFolder dir({"a.txt", "sub/b.txt"});
    std_fs::create_symlink("sub", dir / "link_to_sub");
    std_fs::create_symlink("missing", dir / "dangling");
    struct Case {
        const char* name;
        std_fs::path folder;
        Names expected;
    };
    // The last path is built with an explicit length of 6 because a plain literal would stop at
    // the NUL. Were the path cut there, it would name the existing folder sub and b.txt would be
    // listed, so the empty result shows that the whole path counts.
    const Case cases[] = {
        {"missing folder", dir / "missing", {}},
        {"path of a file", dir / "a.txt", {}},
        {"dangling link", dir / "dangling", {}},
        {"link to a folder is followed", dir / "link_to_sub", {"b.txt"}},
        {"trailing separator", dir.path().string() + "/sub/", {"b.txt"}},
        {"path with a NUL names nothing", dir.path().string() + std::string("/sub\0x", 6), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list_items(c.folder), c.expected);
    }
}

// Leading zeros and letter case do not change the sort key, so five of the eight names tie with
// img1.png. They belong between img0.png and img2.png, in the order the folder itself gives them.
TEST(ListItems, EqualKeysKeepTheFileSystemsOrder) {
    const TempFolder dir(
        {"img01.png", "img1.png", "IMG1.png", "img001.png", "Img0001.png", "img2.png", "img10.png", "img0.png"});
    Names equal_keys_in_folder_order;
    for (const auto& name : folder_order(dir.path())) {
        // Picks the ties by key and not by a fixed list. If one of the five got a different key,
        // it would be missing from the expected names and the comparison would fail.
        if (natural_sort_key(name) == natural_sort_key("img1.png")) equal_keys_in_folder_order.push_back(name);
    }
    Names expected = {"img0.png"};
    expected.insert(expected.end(), equal_keys_in_folder_order.begin(), equal_keys_in_folder_order.end());
    expected.insert(expected.end(), {"img2.png", "img10.png"});
    EXPECT_EQ(list_items(dir.path()), expected);
}

TEST(ListItems, AFolderThatCannotBeReadIsAnError) {
    const TempFolder dir({"locked/a.txt"});
    std_fs::permissions(dir / "locked", std_fs::perms::none);
    const PermissionChecks checks;
    if (!checks.enforced()) GTEST_SKIP() << "cannot make permission bits bind: " << checks.why_not();
    // A direct attempt to open the folder settles whether the permissions bind here, as they do
    // not for root. The handle is closed first because the skip returns from the test.
    if (DIR* still_readable = opendir((dir / "locked").c_str())) {
        closedir(still_readable);
        GTEST_SKIP() << "a folder without permissions is still readable here";
    }
    // Both kinds must throw, so that a caller cannot mistake an unreadable folder for an empty
    // one.
    EXPECT_THROW(list_items(dir / "locked"), std_fs::filesystem_error);
    EXPECT_THROW(list_items(dir / "locked", TargetKind::dir), std_fs::filesystem_error);
}

// A temporary name is the prefix followed by 32 hex digits and perhaps an extension. The prefix
// alone is not enough, so the file ending in notes.jpg remains an ordinary item.
TEST(ListItems, TemporaryNamesOfARunAreNeverItemsButAreCounted) {
    const std::string hex(32, 'c');
    TempFolder dir({"a.jpg", ".__tmp_renamer__" + hex + ".jpg", ".__tmp_renamer__" + std::string(32, 'd') + "/",
                    ".__tmp_renamer__notes.jpg"});
    const ItemListing files = list_folder_items(dir.path(), TargetKind::file, "jpg");
    EXPECT_EQ(files.names, (Names{".__tmp_renamer__notes.jpg", "a.jpg"}));
    // Each listing counts only temporary names of its own kind: the file here, and the folder in
    // the listing below, so neither count reaches 2.
    EXPECT_EQ(files.temporary, 1u);
    const ItemListing folders = list_folder_items(dir.path(), TargetKind::dir);
    EXPECT_EQ(folders.names, Names{});
    EXPECT_EQ(folders.temporary, 1u);
}
