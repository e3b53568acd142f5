// The engine on a real case-insensitive file system (exFAT through FUSE), where lookups and renames ignore
// letter case as on the program's home platform. exfat-fuse refuses RENAME_NOREPLACE, so every rename
// here goes through the file-system layer's fallback.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/fs/file_system.h"
#include "engine/rename/rename_engine.h"
#include "tests/engine/support/direct_read.h"
#include "tests/engine/support/exfat_volume.h"
#include "tests/engine/support/rename_checks.h"

using namespace engine;
namespace std_fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using Applied = std::vector<std::pair<std::string, std::string>>;

class OnExfat : public ::testing::Test {
protected:
    void SetUp() override {
        if (!volume_.ready()) GTEST_SKIP() << "no case-insensitive exFAT volume on this machine: " << volume_.why_not();
        folder_ = volume_.root() / "items";
        std_fs::create_directory(folder_);
    }

    // Layout entries as for TempFolder: "a.txt" is a file holding its own name, "d/" a folder.
    void make(const Lines& layout) const {
        for (const auto& entry : layout) {
            if (entry.ends_with('/')) {
                std_fs::create_directory(folder_ / entry.substr(0, entry.size() - 1));
            } else {
                std::ofstream(folder_ / entry, std::ios::binary) << entry;
            }
        }
    }

    // "name:content" for a file, read past the page cache; "name/" for a folder; sorted.
    Lines snapshot() const {
        Lines out;
        for (const auto& e : std_fs::directory_iterator(folder_)) {
            const std::string name = e.path().filename().string();
            out.push_back(e.is_directory() ? name + "/"
                                           : name + ":" + read_past_cache(e.path()).value_or("<unreadable>"));
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    ExfatVolume volume_;
    std_fs::path folder_;
};

}  // namespace

TEST_F(OnExfat, AChangeOfLetterCaseAloneSucceedsInBothModes) {
    make({"Photo.JPG", "Dir/", "Notes.TXT"});
    for (const auto mode : {ConflictMode::strict, ConflictMode::auto_suffix}) {
        SCOPED_TRACE(mode == ConflictMode::strict ? "strict" : "auto_suffix");
        const bool first = mode == ConflictMode::strict;
        const std::string photo_from = first ? "Photo.JPG" : "photo.jpg";
        const std::string photo_to = first ? "photo.jpg" : "PHOTO.jpg";
        const std::string dir_from = first ? "Dir" : "dir";
        const std::string dir_to = first ? "dir" : "DIR";
        const std::vector<RenamePair> pairs = {{photo_from, photo_to}, {dir_from, dir_to}};
        const Worded result = worded_rename(folder_, pairs, mode);
        expect_invariants(result, pairs.size());
        EXPECT_TRUE(result.errors.empty());
        EXPECT_EQ(result.applied_pairs, (Applied{{photo_from, photo_to}, {dir_from, dir_to}}));
        Lines expected = {dir_to + "/", "Notes.TXT:Notes.TXT", photo_to + ":Photo.JPG"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(snapshot(), expected);
    }
}

TEST_F(OnExfat, TwoCurrentNamesForOneEntry) {
    make({"A.txt"});
    const Worded result = worded_rename(folder_, {{"A.txt", "b.txt"}, {"a.txt", "c.txt"}});
    expect_invariants(result, 2);
    EXPECT_EQ(result.errors,
              Lines{"a.txt -> c.txt：临时改名失败：" + message_of(std::errc::no_such_file_or_directory)});
    EXPECT_EQ(result.applied_pairs, (Applied{{"A.txt", "b.txt"}}));
    EXPECT_EQ(snapshot(), Lines{"b.txt:A.txt"});
}

TEST_F(OnExfat, NewNamesDifferingInCase) {
    make({"a", "b"});
    const Worded strict = worded_rename(folder_, {{"a", "Photo.jpg"}, {"b", "photo.JPG"}});
    expect_invariants(strict, 2);
    EXPECT_EQ(strict.errors, Lines{"b -> photo.JPG：目标名称重复"});
    EXPECT_EQ(snapshot(), (Lines{"Photo.jpg:a", "b:b"}));

    const Worded suffixed =
        worded_rename(folder_, {{"b", "PHOTO.jpg"}}, ConflictMode::auto_suffix, AutoSuffixMode::plain_paren);
    expect_invariants(suffixed, 1);
    EXPECT_EQ(suffixed.applied_pairs, (Applied{{"b", "PHOTO(1).jpg"}}));
    EXPECT_EQ(snapshot(), (Lines{"PHOTO(1).jpg:b", "Photo.jpg:a"}));
}

TEST_F(OnExfat, ANewNameHeldByTheItemItselfOrByAnother) {
    make({"report.txt", "Data.csv", "other.csv", "x.txt"});
    // The entry under report.txt's new name is report.txt itself: no conflict. The one under X.TXT is
    // another entry, found whatever its letter case.
    const Worded strict = worded_rename(folder_, {{"report.txt", "REPORT.txt"}, {"other.csv", "X.TXT"}});
    expect_invariants(strict, 2);
    EXPECT_EQ(strict.errors, Lines{"other.csv -> X.TXT：目标已存在"});
    EXPECT_EQ(strict.applied_pairs, (Applied{{"report.txt", "REPORT.txt"}}));

    const Worded suffixed =
        worded_rename(folder_, {{"Data.csv", "data.CSV"}, {"other.csv", "X.TXT"}}, ConflictMode::auto_suffix);
    expect_invariants(suffixed, 2);
    EXPECT_EQ(suffixed.applied_pairs, (Applied{{"Data.csv", "data.CSV"}, {"other.csv", "X (1).TXT"}}));
    EXPECT_EQ(snapshot(), (Lines{"REPORT.txt:report.txt", "X (1).TXT:other.csv", "data.CSV:Data.csv", "x.txt:x.txt"}));
}

TEST_F(OnExfat, ExchangesAndCyclesThroughTheFallback) {
    make({"a.txt", "b.txt", "x", "y", "z", "d1/", "d2/"});
    const std::vector<RenamePair> pairs = {{"a.txt", "B.txt"}, {"b.txt", "A.txt"}, {"x", "y"},  {"y", "z"},
                                           {"z", "x"},         {"d1", "d2"},       {"d2", "d1"}};
    const Worded result = worded_rename(folder_, pairs);
    expect_invariants(result, pairs.size());
    EXPECT_EQ(result.errors, Lines{});
    EXPECT_EQ(snapshot(), (Lines{"A.txt:b.txt", "B.txt:a.txt", "d1/", "d2/", "x:z", "y:x", "z:y"}));
}

TEST_F(OnExfat, TheFallbackNeverReplaces) {
    make({"a.txt", "b.txt", "d/", "x", "y", "z"});
    struct Case {
        const char* name;
        std::string from;
        std::string to;
    };
    const Case cases[] = {
        {"file onto a file", "a.txt", "b.txt"},
        {"file onto the same name in other letters", "a.txt", "B.TXT"},
        {"file onto a folder", "a.txt", "D"},
        {"folder onto a file", "d", "A.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fs::rename_no_replace(folder_ / c.from, folder_ / c.to), std::errc::file_exists);
    }
    // Through the engine: y keeps its name because z is taken, so x, bound for y, does not move either.
    const Worded result = worded_rename(folder_, {{"x", "y"}, {"y", "z"}});
    expect_invariants(result, 2);
    EXPECT_EQ(result.errors, (Lines{"x -> y：目标已存在", "y -> z：目标已存在"}));
    EXPECT_EQ(snapshot(), (Lines{"a.txt:a.txt", "b.txt:b.txt", "d/", "x:x", "y:y", "z:z"}));
}

TEST_F(OnExfat, AChainThroughANameGivenInAnotherCase) {
    make({"Photo.jpg", "x.jpg", "Keep.txt"});
    // The folder spells the first item Photo.jpg; the second is bound for that name in other letters, and
    // the third for a name that an entry outside the batch holds in other letters.
    const std::vector<RenamePair> pairs = {{"PHOTO.JPG", "y.jpg"}, {"x.jpg", "photo.JPG"}, {"y.jpg", "KEEP.TXT"}};
    const Worded result = worded_rename(folder_, pairs);
    expect_invariants(result, pairs.size());
    EXPECT_EQ(result.errors, Lines{"y.jpg：源对象不存在"});
    EXPECT_EQ(result.applied_pairs, (Applied{{"PHOTO.JPG", "y.jpg"}, {"x.jpg", "photo.JPG"}}));
    EXPECT_EQ(snapshot(), (Lines{"Keep.txt:Keep.txt", "photo.JPG:x.jpg", "y.jpg:Photo.jpg"}));
}

TEST_F(OnExfat, TheFolderIsNotTakenToCompareNamesExactly) {
    const fs::FolderAccess access(folder_);
    EXPECT_FALSE(access.compares_names_exactly());
}
