/*
 * Renames and looks up entries in throwaway folders, then compares what the folder holds with what
 * was expected. A file that TempFolder adds by name has that name as its content, so a snapshot
 * line such as "b.txt:a.txt" tells both where a file is and which file it was. The rename
 * functions return an error code that is false on success, so EXPECT_FALSE or a leading ! means
 * that the rename went through. The later tests need no folder and check random identifiers and
 * the rules for temporary names.
 */
#include "engine/fs/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/names/temporary_names.h"
#include "engine/rename/rename_engine.h"
#include "fs/uuid_source.h"
#include "rename/temporary_ids.h"
#include "tests/support/temp_folder.h"

using namespace engine;
namespace std_fs = std::filesystem;

namespace {

using Snapshot = std::vector<std::string>;

// regex_match must cover the whole string, so 12 + 1 + 3 + 1 + 15 = 32 lower-case digits pass and
// nothing else. The 13th digit is the version, 4, and the 17th holds the variant bits, which leave
// 8, 9, a or b.
bool is_uuid4_hex(const std::string& hex) {
    return std::regex_match(hex, std::regex("[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}"));
}

}  // namespace

TEST(RenameNoReplace, RenamesButNeverReplaces) {
    struct Case {
        const char* name;
        // A trailing slash makes an empty folder, and "d/x" makes folder d with x in it. The
        // snapshot shows the top level only, so the moved folder appears as "e/" alone.
        std::vector<std::string> layout;
        std::string from;
        std::string to;
        bool renamed;
        Snapshot after;
    };
    const Case cases[] = {
        {"file to a free name", {"a.txt"}, "a.txt", "b.txt", true, {"b.txt:a.txt"}},
        {"folder to a free name", {"d/x"}, "d", "e", true, {"e/"}},
        {"file onto a file", {"a.txt", "b.txt"}, "a.txt", "b.txt", false, {"a.txt:a.txt", "b.txt:b.txt"}},
        {"file onto a folder", {"a.txt", "d/"}, "a.txt", "d", false, {"a.txt:a.txt", "d/"}},
        {"folder onto an empty folder", {"d/", "e/"}, "d", "e", false, {"d/", "e/"}},
        {"missing source", {"b.txt"}, "a.txt", "c.txt", false, {"b.txt:b.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        for (const auto& entry : c.layout) dir.add(entry);
        EXPECT_EQ(!fs::rename_no_replace(dir / c.from, dir / c.to), c.renamed);
        EXPECT_EQ(dir.snapshot(), c.after);
    }
}

TEST(RenameNoReplace, ADanglingLinkStillHoldsItsName) {
#if defined(_WIN32)
    GTEST_SKIP() << "MinGW's std::filesystem makes no symbolic links; WindowsLayer.ABrokenLinkIsListedAsOther "
                    "makes its own";
#endif
    TempFolder dir({"a.txt"});
    std_fs::create_symlink("nowhere", dir / "b.txt");
    // A check that follows links, as std::filesystem::exists does, would call b.txt free because
    // its target is missing. The rename has to see the link itself.
    EXPECT_EQ(fs::rename_no_replace(dir / "a.txt", dir / "b.txt"), std::errc::file_exists);
    EXPECT_TRUE(std_fs::is_symlink(dir / "b.txt"));
    EXPECT_EQ(dir.read("a.txt"), "a.txt");
}

TEST(FolderAccess, LooksUpAndRenamesByNameInsideTheFolder) {
#if defined(_WIN32)
    GTEST_SKIP() << "MinGW's std::filesystem makes no symbolic links; WindowsLayer.ABrokenLinkIsListedAsOther "
                    "makes its own";
#endif
    TempFolder dir({"a.txt", "sub/", "sub/inner.txt"});
    std_fs::create_symlink("a.txt", dir / "link.txt");
    std_fs::create_symlink("nowhere", dir / "dangling");
    TempFolder outside({"victim.txt"});
    fs::FolderAccess access(dir.path());
    struct Case {
        const char* name;
        std::string entry;
        std::optional<fs::EntryKind> kind;
    };
    // The length 7 is given because a plain literal would end at the NUL. Cut there, the name
    // would be "a.txt", which exists, and the lookup would wrongly answer regular_file.
    const Case cases[] = {
        {"file", "a.txt", fs::EntryKind::regular_file},
        {"folder", "sub", fs::EntryKind::folder},
        {"link followed", "link.txt", fs::EntryKind::regular_file},
        {"dangling link", "dangling", std::nullopt},
        {"missing", "b.txt", std::nullopt},
        {"inside a subfolder", "sub/inner.txt", fs::EntryKind::regular_file},
        {"an absolute name stays inside", (outside / "victim.txt").string(), std::nullopt},
        {"an embedded NUL names nothing", std::string("a.txt\0x", 7), std::nullopt},
        {"empty name", "", std::nullopt},
        {"the folder itself", ".", fs::EntryKind::folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(access.lookup(c.entry), c.kind);
        EXPECT_EQ(access.exists(c.entry), c.kind.has_value());
    }
    // The refused renames come before the one that succeeds: a.txt must still have its own name
    // when the last rename takes it to b.txt, whose content then proves that it is the same file.
    EXPECT_EQ(access.rename_no_replace(std::string("a.txt\0x", 7), "b.txt"), std::errc::invalid_argument);
    EXPECT_EQ(access.rename_no_replace("a.txt", std::string("b\0.txt", 6)), std::errc::invalid_argument);
    EXPECT_TRUE(access.rename_no_replace((outside / "victim.txt").string(), "stolen.txt"));
    EXPECT_EQ(outside.snapshot(), Snapshot{"victim.txt:victim.txt"});
    EXPECT_FALSE(access.rename_no_replace("a.txt", "b.txt"));
    EXPECT_EQ(dir.read("b.txt"), "a.txt");
}

TEST(FolderAccess, AFolderThatCannotBeOpenedAnswersNoAndSaysWhy) {
    TempFolder dir;
    fs::FolderAccess access(dir / "missing");
    EXPECT_FALSE(access.visit_entries([](const fs::EntryInfo&) {}));
    EXPECT_FALSE(access.exists("a.txt"));
    EXPECT_FALSE(access.holds("a.txt"));
    EXPECT_EQ(access.rename_no_replace("a.txt", "b.txt"), std::errc::no_such_file_or_directory);
}

TEST(FolderAccess, ReadsEntriesWithTheirKinds) {
#if defined(_WIN32)
    GTEST_SKIP() << "MinGW's std::filesystem makes no symbolic links; WindowsLayer.ABrokenLinkIsListedAsOther "
                    "makes its own";
#endif
    TempFolder dir({"a.txt", "sub/"});
    std_fs::create_symlink("a.txt", dir / "link.txt");
    std_fs::create_symlink("nowhere", dir / "dangling");
    const fs::FolderAccess access(dir.path());
    std::vector<std::string> seen;
    // The kind is that of a link's target, so link.txt counts as a file, while a link without a
    // target is "other" and has dangling set. The inodes are compared for the links as well, so
    // inode_of and the visit must treat a link alike.
    ASSERT_TRUE(access.visit_entries([&](const fs::EntryInfo& e) {
        const char* kind = e.kind == fs::EntryKind::regular_file ? "file"
                           : e.kind == fs::EntryKind::folder     ? "folder"
                                                                 : "other";
        seen.push_back(std::string(e.name) + ":" + kind + (e.dangling ? ":dangling" : ""));
        EXPECT_EQ(access.inode_of(std::string(e.name)), e.inode) << e.name;
    }));
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (Snapshot{"a.txt:file", "dangling:other:dangling", "link.txt:file", "sub:folder"}));
    // A dangling link holds its name for a rename, though a lookup that follows it finds nothing.
    EXPECT_TRUE(access.holds("dangling"));
    EXPECT_FALSE(access.exists("dangling"));
}

TEST(RandomUuids, AreVersionFourHexAndFresh) {
    std::set<std::string> seen;
    fs::UuidSource source;
    for (int i = 0; i < 600; ++i) {
        std::string from_source;
        source.append_hex(from_source);
        const std::string single = fs::random_uuid_hex();
        EXPECT_TRUE(is_uuid4_hex(from_source)) << from_source;
        EXPECT_TRUE(is_uuid4_hex(single)) << single;
        // insert gives false in .second for a value already there. Both generators feed one set,
        // so the 1200 values must differ across them as well.
        EXPECT_TRUE(seen.insert(from_source).second);
        EXPECT_TRUE(seen.insert(single).second);
    }
    // Two sources draw their own randomness: no fixed seed makes them repeat each other.
    fs::UuidSource other;
    std::string first_of_other;
    other.append_hex(first_of_other);
    EXPECT_FALSE(seen.contains(first_of_other));
}

TEST(TemporaryNames, OnlyThePrefixWithThirtyTwoHexDigitsIsARunsOwn) {
    struct Case {
        const char* name;
        std::string text;
        bool temporary;
    };
    const std::string hex(32, 'a');
    // An extension may follow the 32 digits, but 31 digits or upper-case ones leave the name an
    // ordinary one.
    const Case cases[] = {
        {"a file's", ".__tmp_renamer__" + hex + ".jpg", true},
        {"a folder's", ".__tmp_renamer__0123456789abcdef0123456789abcdef", true},
        {"the prefix alone", ".__tmp_renamer__", false},
        {"someone's notes", ".__tmp_renamer__notes.txt", false},
        {"upper-case digits", ".__tmp_renamer__" + std::string(32, 'A'), false},
        {"one digit short", ".__tmp_renamer__" + std::string(31, 'a'), false},
        {"an ordinary name", "IMG_0001.JPG", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_temporary_name(c.text), c.temporary) << c.name;
}

TEST(TemporaryNames, ALongExtensionIsShortenedToFitWhereACharacterBegins) {
    struct Case {
        const char* name;
        std::string extension;
        std::optional<std::size_t> name_max;
        std::size_t carried;
    };
    const std::string long_ascii = "." + std::string(300, 'x');
    // 16 + 32 = 48 bytes of prefix and digits leave 207 for the extension under a 255-byte limit.
    // 250 characters of three bytes and one UTF-16 unit each: too long whichever way the platform counts.
    std::string chinese = ".";
    for (int i = 0; i < 250; ++i) chinese += "照";
#if defined(_WIN32)
    // Windows counts UTF-16 units: 207 less the dot leaves 206 characters of three bytes each, so
    // 619 bytes are carried.
    constexpr std::size_t chinese_carried = 1 + (255 - 48 - 1) * 3;
#else
    // Here the limit is in bytes: 206 remain after the dot, 206 / 3 = 68 whole characters fit, and
    // 1 + 204 = 205 bytes are carried. Filling the two spare bytes would split a character.
    constexpr std::size_t chinese_carried = 1 + (255 - 48 - 1) / 3 * 3;
#endif
    const Case cases[] = {
        {"a usual extension", ".jpg", 255, 4}, {"no limit known", long_ascii, std::nullopt, long_ascii.size()},
        {"too long", long_ascii, 255, 207},    {"cut before a three-byte character", chinese, 255, chinese_carried},
        {"no room at all", ".jpg", 40, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is a count of bytes. Under a limit of 40 the 48 bytes of prefix and digits
        // are already too many, so it must be 0; 40 - 48 in unsigned arithmetic would wrap to a
        // huge length.
        EXPECT_EQ(temporary_suffix_length(c.extension, c.name_max), c.carried);
    }
}
