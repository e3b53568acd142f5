// The Windows file-system layer against the faults a path-based Win32 layer has: names cut at a NUL or
// bent by the Win32 name rules, long paths, lone surrogates, hidden attributes, ANSI error texts.
#include "engine/fs/file_system.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/fs/file_copy.h"
#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"
#include "engine/rename/rename_engine.h"
#include "engine/text/path_text.h"
#include "fs/durable_file.h"
#include "fs/windows_paths.h"
#include "tests/engine/support/rename_checks.h"
#include "tests/support/temp_folder.h"
#include "text/wtf8.h"

using namespace engine;
namespace std_fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

// Creates a file under a name taken literally (a trailing dot stays), holding its own name; false when the
// file system refuses the name.
bool create_literal(const TempFolder& dir, const std::string& name) {
    // The long form switches off the Win32 name rules, so "foo." keeps its dot and "CON" stays a
    // file instead of the console device. A path that has no such form gives false, like any other
    // refusal.
    const auto path = fs::long_path(dir / name);
    if (!path) return false;
    // CREATE_NEW fails when the name is taken, so a name bent onto an existing file shows up as
    // false and never overwrites that file.
    const fs::Handle file(
        CreateFileW(path->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    return WriteFile(file.get(), name.data(), static_cast<DWORD>(name.size()), &written, nullptr) != 0;
}

// Any failed read gives "<missing>", so a lost file shows as a plain mismatch in an EXPECT_EQ. The
// tests use the content, which is a file's first name, to tell which file was moved.
std::string content_of(const TempFolder& dir, const std::string& name) {
    return fs::read_whole_file(dir / name).value_or("<missing>");
}

// Sorts by bytes, so capitals come before small letters: "CON", "foo", "foo.". This order differs
// from that of list_items, which ignores letter case.
Names listed(const TempFolder& dir) {
    Names names;
    for (const auto& e : fs::read_folder(dir.path())) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Each name here would hit a real or creatable file if it were cut at the NUL: "a.txt\0b" would
// become "a.txt", which exists, and the target "b\0.txt" would become "b". The explicit lengths 7
// and 6 keep the NUL inside the string.
TEST(WindowsLayer, AnEmbeddedNulNamesNothing) {
    TempFolder dir({"a.txt"});
    fs::FolderAccess access(dir.path());
    EXPECT_FALSE(access.exists(std::string("a.txt\0b", 7)));
    EXPECT_EQ(access.rename_no_replace(std::string("a.txt\0b", 7), "c.txt"), std::errc::invalid_argument);
    EXPECT_EQ(access.rename_no_replace("a.txt", std::string("b\0.txt", 6)), std::errc::invalid_argument);
    EXPECT_EQ(listed(dir), Names{"a.txt"});
    // The same name goes through the whole engine, which must count one failure and leave the
    // folder as it was.
    const Worded result = worded_rename(dir.path(), {{std::string("a.txt\0b", 7), "x.txt"}});
    EXPECT_EQ(result.fail, 1);
    EXPECT_EQ(listed(dir), Names{"a.txt"});
}

TEST(WindowsLayer, NamesAreTakenLiterally) {
    TempFolder dir;
    for (const char* name : {"foo", "foo.", "CON"}) ASSERT_TRUE(create_literal(dir, name)) << name;
    fs::FolderAccess access(dir.path());
    EXPECT_EQ(listed(dir), (Names{"CON", "foo", "foo."}));
    // A rename returns an error code, so EXPECT_FALSE means it succeeded. Had the dot been
    // dropped, "foo" would have moved and "bar" would hold "foo"; the two content checks tell
    // these cases apart.
    EXPECT_FALSE(access.rename_no_replace("foo.", "bar"));
    EXPECT_EQ(content_of(dir, "bar"), "foo.");
    EXPECT_EQ(content_of(dir, "foo"), "foo");
    // The layer itself gives a trailing dot when asked; the engine's check refuses such a name.
    EXPECT_FALSE(access.rename_no_replace("bar", "bar."));
    EXPECT_EQ(listed(dir), (Names{"CON", "bar.", "foo"}));
    EXPECT_EQ(access.lookup("CON"), fs::EntryKind::regular_file);
    // Moving "CON" and reading its text back under an ordinary name shows that a file was reached
    // and not the device.
    EXPECT_FALSE(access.rename_no_replace("CON", "device.txt"));
    EXPECT_EQ(content_of(dir, "device.txt"), "CON");
}

TEST(WindowsLayer, LookupsAndRenamesIgnoreLetterCase) {
    TempFolder dir({"Photo.JPG"});
    fs::FolderAccess access(dir.path());
    EXPECT_EQ(access.lookup("photo.jpg"), fs::EntryKind::regular_file);
    // The source is missing while the target exists in another spelling. The missing source must
    // be the error reported, not the taken target.
    EXPECT_EQ(access.rename_no_replace("a.txt", "PHOTO.jpg"), std::errc::no_such_file_or_directory);
    // A change of case alone finds its own file when it looks for the target, and this must not
    // count as a collision. The listing then has to show the new spelling.
    const Worded result = worded_rename(dir.path(), {{"Photo.JPG", "photo.jpg"}});
    EXPECT_EQ(result.ok, 1) << (result.errors.empty() ? "" : result.errors.front());
    EXPECT_EQ(listed(dir), Names{"photo.jpg"});
}

TEST(WindowsLayer, PathsLongerThan260CharactersWork) {
    TempFolder dir;
    // The plain form, as a user types it; the test folder itself is kept in the `\\?\` form.
    std_fs::path deep = dir.path().native().substr(4);
    // Three folder names of 100 letters, each with its separator, add 303 characters to the test
    // folder's path, while each single name stays well below the limit for one name.
    for (int i = 0; i < 3; ++i) deep /= std::wstring(100, static_cast<wchar_t>(L'a' + i));
    const auto long_deep = fs::long_path(deep);
    ASSERT_TRUE(long_deep);
    // The standard library gets the prefixed form here, so that building the folders does not
    // depend on the system's path limit.
    ASSERT_TRUE(std_fs::create_directories(std_fs::path(*long_deep)));
    ASSERT_GT(deep.native().size(), 300u);
    const std_fs::path file = std_fs::path(*long_deep) / L"第一.txt";
    std::error_code ec;
    // The log is a temporary that dies with this statement and gives up its lock, so the rename
    // below finds the file free.
    ASSERT_TRUE(fs::DurableLog::create(
        std_fs::path(*long_deep), "第一.txt", [](const fs::DurableLog::Sink& sink) { return sink("x"); }, ec))
        << ec.message();
    // From here on the engine gets the plain path and has to lengthen it itself.
    EXPECT_EQ(fs::lookup(deep / L"第一.txt"), fs::EntryKind::regular_file);
    EXPECT_EQ(list_items(deep), Names{"第一.txt"});
    const Worded result = worded_rename(deep, {{"第一.txt", "第二.txt"}});
    EXPECT_EQ(result.ok, 1) << (result.errors.empty() ? "" : result.errors.front());
    EXPECT_EQ(list_items(deep), Names{"第二.txt"});
}

TEST(WindowsLayer, TheNameLengthLimitCountsUtf16Units) {
    TempFolder dir({"b.txt"});
    // 251 Chinese characters and ".txt" are 255 units (757 bytes of UTF-8): exactly what NTFS holds. Wine
    // keeps names in the host's bytes, so only the refusal of one unit more is tried here.
    std::string longest;
    for (int i = 0; i < 251; ++i) longest += "文";
    longest += ".txt";
    EXPECT_EQ(fs::name_length(longest), 255u);
    // One more character makes 256 units and 760 bytes. The refusal has to come from the engine's
    // own check, with its own wording, and b.txt must keep its name.
    const std::string one_more = "文" + longest;
    const Worded result = worded_rename(dir.path(), {{"b.txt", one_more}});
    EXPECT_EQ(result.errors, Names{"b.txt -> " + one_more + "：名称过长"});
    EXPECT_EQ(listed(dir), Names{"b.txt"});
}

TEST(WindowsLayer, ANameWithALoneSurrogateIsListedAndRenamed) {
    TempFolder dir({"b.txt"});
    // The lone lead surrogate takes three bytes, ED A0 80, so the name is 8 bytes long for its 6
    // units.
    const std::string lone = wtf8::from_utf16(std::u16string{u'a', char16_t(0xD800), u'.', u't', u'x', u't'});
    if (!create_literal(dir, lone)) {
        // Wine keeps names in the UTF-8 of the Linux file system below it, which has no form for one.
        GTEST_SKIP() << "this file system holds no name with a lone surrogate";
    }
    EXPECT_EQ(list_items(dir.path()), (Names{lone, "b.txt"}));
    // The second rename takes the name that the first one gives up, so the lone surrogate is used
    // both as a source and as a target in one run. The contents show that neither file was lost or
    // swapped.
    const Worded result = worded_rename(dir.path(), {{lone, "ok.txt"}, {"b.txt", lone}});
    EXPECT_EQ(result.ok, 2) << (result.errors.empty() ? "" : result.errors.front());
    EXPECT_EQ(content_of(dir, "ok.txt"), lone);
    EXPECT_EQ(content_of(dir, lone), "b.txt");
}

TEST(WindowsLayer, HiddenAndSystemEntriesAreSkippedWhenAsked) {
    TempFolder dir({"a.txt", "desktop.ini", "Thumbs.db", ".env"});
    ASSERT_TRUE(SetFileAttributesW((dir / "desktop.ini").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    ASSERT_TRUE(SetFileAttributesW((dir / "Thumbs.db").c_str(), FILE_ATTRIBUTE_HIDDEN));
    // ".env" is given no attribute here and is still left out, so a leading dot counts as hidden
    // on Windows too.
    EXPECT_EQ(list_items(dir.path(), TargetKind::file, std::nullopt, HiddenEntries::skipped), Names{"a.txt"});
    EXPECT_EQ(list_items(dir.path()), (Names{".env", "a.txt", "desktop.ini", "Thumbs.db"}));
}

TEST(WindowsLayer, ABrokenLinkIsListedAsOther) {
    TempFolder dir({"a.txt"});
    const bool made =
        CreateSymbolicLinkW((dir / "gone").c_str(), L"nowhere.txt", SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    // Wine 8 answers success without making anything.
    if (!made || !fs::FolderAccess(dir.path()).holds("gone")) {
        GTEST_SKIP() << "this system makes no symbolic links for an unprivileged user";
    }
    // Without this flag the loop would pass when the link is missing from the listing, since no
    // expectation inside it would run.
    bool seen = false;
    for (const auto& e : fs::read_folder(dir.path())) {
        if (e.name != "gone") continue;
        seen = true;
        EXPECT_EQ(e.kind, fs::EntryKind::other);
        EXPECT_TRUE(e.dangling);
    }
    EXPECT_TRUE(seen);
    EXPECT_TRUE(fs::FolderAccess(dir.path()).holds("gone"));
}

TEST(WindowsLayer, ErrorTextsAreUtf8WithoutTheLineBreak) {
    TempFolder dir({"a.txt", "b.txt"});
    fs::FolderAccess access(dir.path());
    const std::error_code ec = access.rename_no_replace("a.txt", "b.txt");
    // The comparison goes through the portable error condition, so it does not depend on the
    // native error number.
    EXPECT_EQ(ec, std::errc::file_exists);
    const std::string text = ec.message();
    EXPECT_FALSE(text.empty());
    // Non-ASCII text in an ANSI code page is rarely valid UTF-8, so the strict conversion catches
    // it. The system's messages end in a line break by default, which the next check rules out.
    EXPECT_TRUE(wtf8::to_utf16(text)) << "not UTF-8: " << text;
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    const Worded result = worded_rename(dir.path(), {{"a.txt", "b.txt"}});
    EXPECT_EQ(result.errors, (Names{"a.txt -> b.txt：目标已存在"}));
}

TEST(WindowsLayer, FileNumbersAgreeBetweenListingAndLookup) {
    TempFolder dir({"a.txt", "sub/"});
    const fs::FolderAccess access(dir.path());
    int seen = 0;
    // The count makes sure both entries were visited, the folder as well as the file, and that "."
    // and ".." were not.
    ASSERT_TRUE(access.visit_entries([&](const fs::EntryInfo& e) {
        ++seen;
        EXPECT_EQ(access.inode_of(std::string(e.name)), e.inode) << e.name;
    }));
    EXPECT_EQ(seen, 2);
}

TEST(WindowsLayer, CopiesNeverReplace) {
    TempFolder dir({"a.txt", "b.txt", "tree/", "tree/x.txt", "tree/sub/", "tree/sub/y.txt"});
    // A file copy returns its failure, or nothing when it succeeded; a tree copy returns a list of
    // failures, empty on success.
    EXPECT_EQ(fs::copy_file_no_replace(dir / "a.txt", dir / "b.txt")->error, std::errc::file_exists);
    EXPECT_EQ(content_of(dir, "b.txt"), "b.txt");
    EXPECT_FALSE(fs::copy_file_no_replace(dir / "a.txt", dir / "副本.txt"));
    EXPECT_EQ(content_of(dir, "副本.txt"), "a.txt");
    EXPECT_EQ(fs::copy_file_no_replace(dir / "tree", dir / "c")->error, std::errc::is_a_directory);
    EXPECT_TRUE(fs::copy_folder_tree_no_replace(dir / "tree", dir / "copy").empty());
    EXPECT_EQ(fs::read_whole_file(dir / "copy/sub/y.txt"), "y.txt");
    EXPECT_FALSE(fs::copy_folder_tree_no_replace(dir / "tree", dir / "copy").empty());
    // The callback asks to stop at once, and the cancelled copy must leave no partial d.txt
    // behind.
    const auto cancelled = fs::copy_file_no_replace(dir / "a.txt", dir / "d.txt", [] { return true; });
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->error, std::errc::operation_canceled);
    EXPECT_FALSE(fs::exists(dir / "d.txt"));
}

// A journal is locked from before its name is visible until its writer lets it go, and stays readable and
// appendable by others meanwhile (a restore marks the run it took back through another handle).
TEST(WindowsLayer, AJournalLockLeavesTheFileReadableAndAppendable) {
    TempFolder dir;
    const auto head = [](const fs::DurableLog::Sink& sink) { return sink("head"); };
    std::error_code ec;
    std::optional<fs::DurableLog> log = fs::DurableLog::create(dir.path(), "run.journal", head, ec);
    ASSERT_TRUE(log) << ec.message();
    // The second create must fail without harming the first journal, whose head is read back
    // below.
    EXPECT_FALSE(fs::DurableLog::create(dir.path(), "run.journal", head, ec));
    EXPECT_EQ(ec, std::errc::file_exists);
    EXPECT_TRUE(fs::is_locked(dir / "run.journal"));
    EXPECT_FALSE(fs::FileLock::acquire(dir / "run.journal"));
    EXPECT_FALSE(log->append("+own"));
    // This append opens the file by its path while the log still holds the lock. Both writes must
    // land at the end, in order: 4 + 4 + 5 bytes.
    EXPECT_FALSE(fs::append_durably(dir / "run.journal", "+tail"));
    EXPECT_EQ(fs::read_whole_file(dir / "run.journal"), "head+own+tail");
    // Asks for the first 4 and the last 5 bytes, which are exactly "head" and "+tail".
    const std::optional<fs::FileEnds> ends = fs::read_file_ends(dir / "run.journal", 4, 5);
    ASSERT_TRUE(ends);
    EXPECT_EQ(ends->head, "head");
    EXPECT_EQ(ends->tail, "+tail");
    // Destroying the log releases the lock, after which another holder can take it. The final
    // listing shows that no helper file stays beside the journal.
    log.reset();
    EXPECT_FALSE(fs::is_locked(dir / "run.journal"));
    EXPECT_TRUE(fs::FileLock::acquire(dir / "run.journal"));
    EXPECT_EQ(listed(dir), Names{"run.journal"});
}
