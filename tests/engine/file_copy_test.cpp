/*
 * Checks the copying of single files and of whole folder trees, mostly by building a source with
 * known modes and old times, copying it and comparing the two sides. The helpers set and read
 * these through calls that can look at a link itself instead of its target. The failure tests look
 * at the error code, at the path it is reported for and at what is left on disk. Small mounts
 * provide full, read-only and foreign file systems, and those tests are skipped where no mount can
 * be made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/fs/file_copy.h"
#include "tests/support/small_mount.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tree_snapshot.h"
#include "tests/support/without_dac_override.h"

using engine::fs::copy_file_no_replace;
using engine::fs::copy_folder_tree_no_replace;
using engine::fs::CopyFailure;
namespace std_fs = std::filesystem;

namespace {

// Times well apart from "now" and with odd nanoseconds, so that a copy that drops or rounds them shows.
constexpr timespec old_access{1'000'000'123, 456'789'012};
// It differs from the access time in both parts, so a copy that swapped the two would show as
// well.
constexpr timespec old_modification{1'100'000'456, 987'654'321};

// With flags 0 a link is followed and its target gets the times; AT_SYMLINK_NOFOLLOW sets them on
// the link itself.
void set_times(const std_fs::path& p, int flags = 0) {
    const timespec times[2] = {old_access, old_modification};
    ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), times, flags), 0) << p;
}

// Does not follow a link, so a link that was copied as a link can be told from a copy of its
// target. It uses EXPECT because ASSERT needs a function that returns void; after a failure the
// caller gets a zeroed struct.
struct stat lstat_of(const std_fs::path& p) {
    struct stat st {};
    EXPECT_EQ(lstat(p.c_str(), &st), 0) << p;
    return st;
}

// Call this before anything reads the copy. The lstat behind it leaves the access time alone, but
// reading the content may not.
void expect_old_times(const std_fs::path& p) {
    const struct stat st = lstat_of(p);
    EXPECT_EQ(st.st_atim.tv_sec, old_access.tv_sec) << p;
    EXPECT_EQ(st.st_atim.tv_nsec, old_access.tv_nsec) << p;
    EXPECT_EQ(st.st_mtim.tv_sec, old_modification.tv_sec) << p;
    EXPECT_EQ(st.st_mtim.tv_nsec, old_modification.tv_nsec) << p;
}

// The mask drops the file type and keeps the permission bits along with set-user-id, set-group-id
// and sticky, which 0777 would lose.
mode_t mode_of(const std_fs::path& p) { return lstat_of(p).st_mode & 07777; }

// The i / 251 term shifts the letters by one more every 251 bytes, so blocks put in the wrong
// place show. Without it the text would repeat every 26 bytes. Byte 251 is 'q' rather than 'p',
// and moving the content by 4096 bytes changes each letter by 10 or 11 places.
std::string pattern(std::size_t size) {
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return s;
}

std::string describe(const std::vector<CopyFailure>& failures) {
    std::string out;
    for (const auto& f : failures) out += f.path.string() + ": " + f.error.message() + "\n";
    return out;
}

}  // namespace

TEST(CopyFileNoReplace, CarriesContentPermissionBitsAndTimes) {
    struct Case {
        const char* name;
        std::size_t size;
        mode_t mode;
    };
    const Case cases[] = {
        {"empty file", 0, 0644},
        {"one byte", 1, 0600},
        {"a few pages and an odd tail", 3 * 4096 + 17, 0640},
        {"larger than one read buffer", 1024 * 1024 + 3, 0755},
        {"read-only file", 100, 0444},
        {"set-id bits", 10, 06750},
    };
    // The cases share this folder and use their own name as the file name, so a new case needs a
    // distinct name without a slash.
    TempFolder dir({"out/"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string content = pattern(c.size);
        dir.write(c.name, content);
        const auto source = dir / c.name;
        // The mode comes after the content, since 0444 could bar the writing and a write can clear
        // set-id bits. The times come last because writing would change them.
        ASSERT_EQ(chmod(source.c_str(), c.mode), 0);
        set_times(source);

        const auto failure = copy_file_no_replace(source, dir / "out" / c.name);
        ASSERT_FALSE(failure) << failure->path << ": " << failure->error.message();
        // Times first: reading the copy would update its access time.
        expect_old_times(dir / "out" / c.name);
        // The mode must match exactly: bits passed when a file is created are cut by the umask,
        // and 06750 also has to keep its set-id bits.
        EXPECT_EQ(mode_of(dir / "out" / c.name), c.mode);
        EXPECT_EQ(dir.read(std::string("out/") + c.name), content);
        EXPECT_EQ(dir.read(c.name), content);
    }
}

// Shortcuts that need source and destination on one file system, such as a hard link, cannot work
// here, yet content, mode and times must arrive just the same.
TEST(CopyFileNoReplace, CopiesAcrossFileSystems) {
    TempFolder dir;
    SmallMount other(dir / "other", 4096);
    if (!other.mounted()) GTEST_SKIP() << other.why_unavailable();
    const std::string content = pattern(1024 * 1024 + 3);
    dir.write("big.bin", content);
    ASSERT_EQ(chmod((dir / "big.bin").c_str(), 0640), 0);
    set_times(dir / "big.bin");

    const auto failure = copy_file_no_replace(dir / "big.bin", other.path() / "big.bin");
    ASSERT_FALSE(failure) << failure->path << ": " << failure->error.message();
    expect_old_times(other.path() / "big.bin");
    EXPECT_EQ(mode_of(other.path() / "big.bin"), 0640u);
    std::ifstream in(other.path() / "big.bin", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content);
}

// The two links are the tricky names. A check that follows links would take "dangling" for free
// and a plain open could create "nowhere", while writing through "link_to_file" would overwrite
// taken.txt. Comparing the whole tree before and after catches both.
TEST(CopyFileNoReplace, FailsRatherThanReplaceAnExistingEntry) {
    TempFolder dir({"src.txt", "taken.txt", "taken_folder/", "taken_folder/inner.txt"});
    std_fs::create_symlink("nowhere", dir / "dangling");
    std_fs::create_symlink("taken.txt", dir / "link_to_file");
    for (const std::string name : {"taken.txt", "taken_folder", "dangling", "link_to_file"}) {
        SCOPED_TRACE(name);
        const auto before = tree_snapshot(dir.path());
        const auto failure = copy_file_no_replace(dir / "src.txt", dir / name);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->error, std::errc::file_exists);
        EXPECT_EQ(failure->path, dir / name);
        EXPECT_EQ(tree_snapshot(dir.path()), before);
    }
}

TEST(CopyFileNoReplace, ReportsASourceThatIsNotARegularFile) {
    TempFolder dir({"folder/"});
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0644), 0);
    struct Case {
        const char* source;
        std::errc error;
    };
    // A pipe would block a reader forever; it must be refused, not opened for a blocking read.
    const Case cases[] = {
        {"missing.txt", std::errc::no_such_file_or_directory},
        {"folder", std::errc::is_a_directory},
        {"pipe", std::errc::not_supported},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const auto failure = copy_file_no_replace(dir / c.source, dir / "copy");
        // The reported path is the source here, whereas an existing destination is reported under
        // the destination's path.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->error, c.error);
        EXPECT_EQ(failure->path, dir / c.source);
        // No refused source may leave an entry behind. Looking at the entry without following it
        // would also reveal a dangling link, and the next case needs the name free again.
        EXPECT_FALSE(std_fs::exists(std_fs::symlink_status(dir / "copy")));
    }
}

TEST(CopyFileNoReplace, FollowsALinkToTheSourceFile) {
    TempFolder dir({"real.txt"});
    std_fs::create_symlink("real.txt", dir / "link.txt");
    ASSERT_FALSE(copy_file_no_replace(dir / "link.txt", dir / "copy.txt"));
    EXPECT_TRUE(S_ISREG(lstat_of(dir / "copy.txt").st_mode));
    EXPECT_EQ(dir.read("copy.txt"), "real.txt");
}

// The 256 KiB file is larger than the mount, so the copy starts and then runs out of room. The
// write is what fails, so the path is that of the destination.
TEST(CopyFileNoReplace, FullFileSystemFailsMidwayAndKeepsWhatWasWritten) {
    TempFolder dir;
    SmallMount small(dir / "small", 64);
    if (!small.mounted()) GTEST_SKIP() << small.why_unavailable();
    dir.write("big.bin", pattern(256 * 1024));

    const auto failure = copy_file_no_replace(dir / "big.bin", small.path() / "big.bin");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->error, std::errc::no_space_on_device);
    EXPECT_EQ(failure->path, small.path() / "big.bin");
    // Nothing is removed after a failure: the partial copy stays.
    const auto partial = std_fs::file_size(small.path() / "big.bin");
    EXPECT_GT(partial, 0u);
    EXPECT_LT(partial, 256u * 1024u);
}

TEST(CopyFileNoReplace, ReadOnlyFileSystemRefusesTheCopy) {
    TempFolder dir({"a.txt"});
    SmallMount read_only(dir / "ro", 64, SmallMount::Access::read_only);
    if (!read_only.mounted()) GTEST_SKIP() << read_only.why_unavailable();
    const auto failure = copy_file_no_replace(dir / "a.txt", read_only.path() / "a.txt");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->error, std::errc::read_only_file_system);
    EXPECT_EQ(failure->path, read_only.path() / "a.txt");
}

TEST(CopyFileNoReplace, UnreadableSourceIsReportedWithItsPath) {
    TempFolder dir({"secret.txt"});
    ASSERT_EQ(chmod((dir / "secret.txt").c_str(), 0), 0);
    std::optional<CopyFailure> failure;
    {
        // Mode 0 does not stop a process that may override permissions, such as one run by root.
        // The override is given up only for this block, and the result is declared outside it so
        // that it can be checked afterwards.
        WithoutDacOverride obey_permissions;
        failure = copy_file_no_replace(dir / "secret.txt", dir / "copy.txt");
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->error, std::errc::permission_denied);
    EXPECT_EQ(failure->path, dir / "secret.txt");
    EXPECT_FALSE(std_fs::exists(dir / "copy.txt"));
}

TEST(CopyFolderTree, CopiesNestedContentWithModesAndTimes) {
    TempFolder dir({"src/", "src/a.txt", "src/empty/", "src/sub/", "src/sub/b.txt", "src/sub/deeper/",
                    "src/sub/deeper/c.txt", "src/.hidden"});
    ASSERT_EQ(chmod((dir / "src/sub/b.txt").c_str(), 0600), 0);
    ASSERT_EQ(chmod((dir / "src/sub/deeper/c.txt").c_str(), 0755), 0);
    ASSERT_EQ(chmod((dir / "src/empty").c_str(), 0700), 0);
    // A read-only folder still receives its entries: its mode is applied only after it has been filled.
    ASSERT_EQ(chmod((dir / "src/sub/deeper").c_str(), 0555), 0);
    // This runs once all entries exist, because adding an entry changes its folder's modification
    // time. The copy faces the same order: a folder's times can only be set for good after the
    // folder has been filled.
    for (const char* p : {"src/a.txt", "src/sub/b.txt", "src/sub/deeper/c.txt", "src/.hidden", "src/empty",
                          "src/sub/deeper", "src/sub", "src"}) {
        set_times(dir / p);
    }

    const auto failures = copy_folder_tree_no_replace(dir / "src", dir / "copy");
    ASSERT_TRUE(failures.empty()) << describe(failures);
    // Times first: reading files and folders would update their access times.
    for (const char* p : {"", "a.txt", "empty", "sub", "sub/b.txt", "sub/deeper", "sub/deeper/c.txt", ".hidden"}) {
        SCOPED_TRACE(p);
        // The empty first entry stands for the top folder itself, so its times and mode are
        // checked too.
        expect_old_times(dir / "copy" / p);
        EXPECT_EQ(mode_of(dir / "copy" / p), mode_of(dir / "src" / p));
    }
    EXPECT_EQ(tree_snapshot(dir / "copy"), tree_snapshot(dir / "src"));
}

TEST(CopyFolderTree, CopiesLinksAsLinksWithoutFollowingThem) {
    TempFolder dir({"src/", "src/a.txt", "src/sub/"});
    // A link to a parent folder would make a following copy run forever.
    std_fs::create_symlink("..", dir / "src/sub/up");
    std_fs::create_symlink("a.txt", dir / "src/to_file");
    std_fs::create_symlink("nowhere", dir / "src/dangling");
    // Without the flag the times would land on a.txt, and the check on the copied link below would
    // fail.
    set_times(dir / "src/to_file", AT_SYMLINK_NOFOLLOW);

    const auto failures = copy_folder_tree_no_replace(dir / "src", dir / "copy");
    ASSERT_TRUE(failures.empty()) << describe(failures);
    expect_old_times(dir / "copy/to_file");
    // The targets are kept as written, not resolved: "up" still says "..", which now leads to the
    // copied folder instead of the source.
    EXPECT_EQ(tree_snapshot(dir / "copy"),
              (std::vector<std::string>{"a.txt:a.txt", "dangling@nowhere", "sub/", "sub/up@..", "to_file@a.txt"}));
}

// Only the path given as the source is followed. Links found inside the tree stay links, as the
// test before this one checks.
TEST(CopyFolderTree, FollowsALinkGivenAsTheSource) {
    TempFolder dir({"real/", "real/a.txt"});
    std_fs::create_symlink("real", dir / "link");
    ASSERT_TRUE(copy_folder_tree_no_replace(dir / "link", dir / "copy").empty());
    EXPECT_TRUE(S_ISDIR(lstat_of(dir / "copy").st_mode));
    EXPECT_EQ(tree_snapshot(dir / "copy"), (std::vector<std::string>{"a.txt:a.txt"}));
}

// The destination appears inside a folder that the copy itself walks through. It must not be
// entered, or each level would hold another copy: the expected sub/copy/sub has b.txt but no
// further "copy".
TEST(CopyFolderTree, DestinationInsideTheSourceIsNotCopiedIntoItself) {
    TempFolder dir({"src/", "src/a.txt", "src/sub/", "src/sub/b.txt"});
    const auto failures = copy_folder_tree_no_replace(dir / "src", dir / "src/sub/copy");
    ASSERT_TRUE(failures.empty()) << describe(failures);
    EXPECT_EQ(tree_snapshot(dir / "src"),
              (std::vector<std::string>{"a.txt:a.txt", "sub/", "sub/b.txt:b.txt", "sub/copy/", "sub/copy/a.txt:a.txt",
                                        "sub/copy/sub/", "sub/copy/sub/b.txt:b.txt"}));
}

// An existing folder is not merged into: a.txt does not appear beside keep.txt. The refusal is one
// failure for the destination, not one for each entry of the source.
TEST(CopyFolderTree, ExistingDestinationFailsAndStaysUntouched) {
    TempFolder dir({"src/", "src/a.txt", "copy/", "copy/keep.txt"});
    const auto failures = copy_folder_tree_no_replace(dir / "src", dir / "copy");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].error, std::errc::file_exists);
    EXPECT_EQ(failures[0].path, dir / "copy");
    EXPECT_EQ(tree_snapshot(dir / "copy"), (std::vector<std::string>{"keep.txt:keep.txt"}));
}

// The source has to be judged before the destination folder is made, otherwise an empty "copy"
// would be left behind and the second case would fail on it.
TEST(CopyFolderTree, SourceThatIsNotAFolderCreatesNothing) {
    TempFolder dir({"file.txt"});
    struct Case {
        const char* source;
        std::errc error;
    };
    const Case cases[] = {{"missing", std::errc::no_such_file_or_directory}, {"file.txt", std::errc::not_a_directory}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const auto failures = copy_folder_tree_no_replace(dir / c.source, dir / "copy");
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].error, c.error);
        EXPECT_EQ(failures[0].path, dir / c.source);
        EXPECT_FALSE(std_fs::exists(dir / "copy"));
    }
}

// Three entries fail for different reasons: a file and a folder with mode 0, and a pipe. The rest
// must still arrive, z/z.txt included. A folder that cannot be read leaves no empty folder in the
// copy, so "closed" is missing from the expected tree.
TEST(CopyFolderTree, KeepsGoingPastFailingEntriesAndReportsThemAll) {
    TempFolder dir({"src/", "src/a.txt", "src/locked.txt", "src/closed/", "src/closed/x.txt", "src/z/", "src/z/z.txt"});
    ASSERT_EQ(chmod((dir / "src/locked.txt").c_str(), 0), 0);
    ASSERT_EQ(chmod((dir / "src/closed").c_str(), 0), 0);
    ASSERT_EQ(mkfifo((dir / "src/pipe").c_str(), 0644), 0);

    std::vector<CopyFailure> failures;
    {
        WithoutDacOverride obey_permissions;
        failures = copy_folder_tree_no_replace(dir / "src", dir / "copy");
    }
    ASSERT_EQ(failures.size(), 3u) << describe(failures);
    std::vector<std::pair<std::string, std::error_code>> seen;
    for (const auto& f : failures) seen.emplace_back(f.path.filename().string(), f.error);
    // A folder lists its entries in no fixed order, so the failures are sorted by name before they
    // are compared one by one.
    std::sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    EXPECT_EQ(seen[0].first, "closed");
    EXPECT_EQ(seen[0].second, std::errc::permission_denied);
    EXPECT_EQ(seen[1].first, "locked.txt");
    EXPECT_EQ(seen[1].second, std::errc::permission_denied);
    EXPECT_EQ(seen[2].first, "pipe");
    EXPECT_EQ(seen[2].second, std::errc::not_supported);
    EXPECT_EQ(tree_snapshot(dir / "copy"), (std::vector<std::string>{"a.txt:a.txt", "z/", "z/z.txt:z.txt"}));
}

// The mount has room for one file of 40 KiB but not for two. The first failure must not end the
// copy: the other files are still tried, and each one that did not fit is reported.
TEST(CopyFolderTree, FullFileSystemMidwayReportsTheFilesThatDidNotFit) {
    TempFolder dir({"src/"});
    SmallMount small(dir / "small", 64);
    if (!small.mounted()) GTEST_SKIP() << small.why_unavailable();
    for (const char* name : {"1.bin", "2.bin", "3.bin"}) dir.write(std::string("src/") + name, pattern(40 * 1024));

    const auto failures = copy_folder_tree_no_replace(dir / "src", small.path() / "copy");
    // Whichever order the folder lists them in, one file fits and the other two do not.
    ASSERT_EQ(failures.size(), 2u) << describe(failures);
    int complete = 0;
    for (const char* name : {"1.bin", "2.bin", "3.bin"}) {
        const auto copied = small.path() / "copy" / name;
        // The files that did not fit exist as well, since a partial copy is kept after a write
        // error. Only the full size tells the complete one apart.
        ASSERT_TRUE(std_fs::exists(copied)) << name;
        if (std_fs::file_size(copied) == 40u * 1024u) ++complete;
    }
    EXPECT_EQ(complete, 1);
    for (const auto& f : failures) {
        EXPECT_EQ(f.error, std::errc::no_space_on_device);
        EXPECT_EQ(f.path.parent_path(), small.path() / "copy");
    }
}

// A cancelled copy cleans up after itself, unlike one that fails on a full disk and keeps its
// partial file. The entry that was in the destination folder before must survive.
TEST(CopyCancel, ACancelledCopyRemovesWhatItWroteAndOnlyThat) {
    TempFolder source({"tree/a.txt", "tree/b.txt", "tree/sub/c.txt"});
    // At 40 MiB the file takes more than one chunk, so there is a poll in the middle of it for the
    // first case to hit.
    source.write("big.bin", std::string(40 * 1024 * 1024, 'x'));
    TempFolder out({"kept.txt"});
    struct Case {
        const char* name;
        int polls_before_cancel;
        bool folder;
    };
    const Case cases[] = {
        {"a file cut off after its first chunk", 1, false},
        {"a file before it began", 0, false},
        {"a folder tree between its entries", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int polls = 0;
        // Answers no for the given number of polls and yes from then on. With 2, the polls
        // numbered 0 and 1 pass and the third one cancels; with 0, the very first one does.
        const engine::fs::CopyCancel cancel = [&] { return polls++ >= c.polls_before_cancel; };
        std::optional<CopyFailure> failure;
        if (c.folder) {
            const auto failures = copy_folder_tree_no_replace(source / "tree", out / "tree", cancel);
            // Cancelling a tree gives a single failure, not one for each entry that was still to
            // come.
            ASSERT_EQ(failures.size(), 1u);
            failure = failures.front();
        } else {
            failure = copy_file_no_replace(source / "big.bin", out / "big.bin", cancel);
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->error, std::errc::operation_canceled);
        EXPECT_EQ(out.names(), std::vector<std::string>{"kept.txt"});
    }
    // Without a request the copy goes through whole.
    int polls = 0;
    // The count starts at 1 and never falls below 0, so this request is never made and the
    // callback only counts the polls.
    EXPECT_FALSE(copy_file_no_replace(source / "big.bin", out / "big.bin", [&] { return ++polls < 0; }));
    EXPECT_EQ(std_fs::file_size(out / "big.bin"), 40u * 1024 * 1024);
    // More than one poll for one file shows that the copy also asks while it is under way, not
    // just before it begins.
    EXPECT_GT(polls, 1);
}
