/*
 * Checks the detailed listing against two references: the plain listing for which names appear and
 * in what order, and the file system's own calls for sizes, times and identities. The folders mix
 * hidden entries, links, a pipe and names that differ only in case or number. The last tests
 * separate a path that is no folder, which lists nothing, from a folder that cannot be read, which
 * throws.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/listing/detailed_listing.h"
#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"
#include "tests/engine/support/permission_checks.h"
#include "tests/engine/support/listed_items.h"
#include "tests/support/temp_folder.h"

using namespace engine;
namespace std_fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

Names names_of(const std::vector<ListedItem>& items) {
    Names names;
    for (const auto& item : items) names.push_back(item.name);
    return names;
}

// UTIME_OMIT leaves the access time as it is, so only the modification time changes. A failed
// ASSERT here ends this helper, not the test that called it, though the test still counts as
// failed.
void set_modified(const std_fs::path& path, std::int64_t seconds, long nanoseconds) {
    const timespec times[2] = {{0, UTIME_OMIT}, {seconds, nanoseconds}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

}  // namespace

// No expected names are spelled out: list_items is the reference, so a change to its order or its
// choice of entries must reach both listings together.
TEST(DetailedListing, ListsWhatListItemsListsInTheSameOrder) {
    const TempFolder dir({"IMG_10.JPG", "IMG_9.JPG", "img_9.jpg", ".hidden.jpg", "notes.txt", "相册/", ".cache/",
                          "sub.jpg/", "照片2.jpg", "照片10.jpg"});
    std_fs::create_symlink("IMG_9.JPG", dir / "link.jpg");
    std_fs::create_symlink("相册", dir / "link_to_folder");
    std_fs::create_symlink("missing.jpg", dir / "dangling.jpg");
    ASSERT_EQ(mkfifo((dir / "pipe.jpg").c_str(), 0600), 0);
    struct Case {
        const char* name;
        TargetKind target;
        std::optional<std::string> filter;
        HiddenEntries hidden;
    };
    const Case cases[] = {
        {"all files", TargetKind::file, std::nullopt, HiddenEntries::listed},
        {"files of one extension", TargetKind::file, "JPG", HiddenEntries::listed},
        {"files, hidden skipped", TargetKind::file, "jpg", HiddenEntries::skipped},
        {"folders", TargetKind::dir, std::nullopt, HiddenEntries::listed},
        {"folders, hidden skipped, the filter ignored", TargetKind::dir, "jpg", HiddenEntries::skipped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The view points into the string held by the cases array, which outlives both calls. Both
        // branches need the same type, hence the explicit optional.
        const std::optional<std::string_view> filter =
            c.filter ? std::optional<std::string_view>(*c.filter) : std::nullopt;
        const auto detailed = list_items_in_detail(dir.path(), c.target, filter, c.hidden);
        EXPECT_EQ(names_of(detailed), list_items(dir.path(), c.target, filter, c.hidden));
        // This also covers the links: one that is listed must report the kind that was asked for.
        for (const auto& item : detailed) EXPECT_EQ(item.kind, c.target);
    }
}

TEST(DetailedListing, GivesSizeModifiedTimeAndTheIdentityOfWhatANameNames) {
    const TempFolder dir({"a.jpg", "b.jpg", "folder/"});
    dir.write("a.jpg", std::string(12345, 'x'));
    set_modified(dir / "a.jpg", 1'700'000'000, 123'456'789);
    set_modified(dir / "folder", 1'600'000'000, 5);
    std_fs::create_hard_link(dir / "a.jpg", dir / "hard.jpg");
    std_fs::create_symlink("a.jpg", dir / "soft.jpg");

    const auto files = list_items_in_detail(dir.path());
    ASSERT_EQ(names_of(files), (Names{"a.jpg", "b.jpg", "hard.jpg", "soft.jpg"}));
    const ListedItem& a = item_named(files, "a.jpg");
    EXPECT_EQ(a.size, 12345u);
    EXPECT_EQ(a.modified_ns, 1'700'000'000'123'456'789);
    // The expected identity is the pair of device and inode number, read straight from stat.
    struct stat st {};
    ASSERT_EQ(stat((dir / "a.jpg").c_str(), &st), 0);
    EXPECT_EQ(a.identity, (fs::FileIdentity{static_cast<std::uint64_t>(st.st_dev), st.st_ino}));
    // Both links reach the same file, so what was read of it serves all three names.
    EXPECT_EQ(item_named(files, "hard.jpg").identity, a.identity);
    EXPECT_EQ(item_named(files, "soft.jpg").identity, a.identity);
    // The size is that of the file the link leads to; the link itself would give 5, the length of
    // its target "a.jpg".
    EXPECT_EQ(item_named(files, "soft.jpg").size, 12345u);
    EXPECT_NE(item_named(files, "b.jpg").identity, a.identity);

    const auto folders = list_items_in_detail(dir.path(), TargetKind::dir);
    ASSERT_EQ(names_of(folders), Names{"folder"});
    // The 5 nanoseconds must survive beside 1'600'000'000 seconds, so a folder's time may not be
    // rounded either.
    EXPECT_EQ(folders[0].modified_ns, 1'600'000'000'000'000'005);
}

// One day before the epoch is -86'400 seconds, which makes -86'400'000'000'000 nanoseconds. An
// unsigned or clamped value would fail here.
TEST(DetailedListing, TimesBefore1970AreNegative) {
    const TempFolder dir({"scan.tif"});
    set_modified(dir / "scan.tif", -86'400, 0);
    EXPECT_EQ(list_items_in_detail(dir.path()).at(0).modified_ns, -86'400'000'000'000);
}

TEST(DetailedListing, PathsThatAreNotFoldersListNothing) {
    const TempFolder dir({"a.txt"});
    EXPECT_TRUE(list_items_in_detail(dir / "missing").empty());
    EXPECT_TRUE(list_items_in_detail(dir / "a.txt").empty());
}

TEST(DetailedListing, AFolderThatCannotBeReadIsAnErrorWithItsReason) {
    const TempFolder dir({"locked/a.txt"});
    std_fs::permissions(dir / "locked", std_fs::perms::none);
    const PermissionChecks checks;
    // A privileged process can read the folder in spite of its mode, so the test is skipped where
    // the bits cannot be made to count.
    if (!checks.enforced()) GTEST_SKIP() << "cannot make permission bits bind: " << checks.why_not();
    try {
        list_items_in_detail(dir / "locked");
        // Reached only if the listing returned normally; an empty list would hide the error from
        // the caller.
        FAIL() << "no error";
    } catch (const std_fs::filesystem_error& e) {
        EXPECT_EQ(e.code(), std::errc::permission_denied);
    }
}
