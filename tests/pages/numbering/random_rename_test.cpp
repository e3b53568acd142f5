/*
 * Runs random_rename on real folders and checks its counts and the folder afterwards. Each file
 * starts out holding its own name as content, so a snapshot entry such as "0001.png:b.png" tells
 * which file received which number. Folders are marked with a slash and links with "@".
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pages/numbering/random_rename.h"
#include "tests/support/temp_folder.h"

using namespace numbering;
using engine::TargetKind;

// The page shuffles; these tests hand over a fixed order so each outcome is one comparison.
TEST(RandomRename, NumbersInTheGivenOrderKeepingExtensions) {
    TempFolder dir({"a.jpg", "b.png", "c", "sub/"});
    const RandomRenameCounts counts = random_rename(dir.path(), {"b.png", "c", "a.jpg"}, TargetKind::file);
    EXPECT_EQ(counts.ok, 3);
    EXPECT_EQ(counts.fail, 0);
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"0001.png:b.png", "0002:c", "0003.jpg:a.jpg", "sub/"}));
}

TEST(RandomRename, SecondRunNeedsNoSuffixes) {
    TempFolder dir({"a.txt", "b.txt", "c.txt"});
    random_rename(dir.path(), {"a.txt", "b.txt", "c.txt"}, TargetKind::file);
    // Every target is still held by another item of the list when the run starts. Such names do
    // not count as taken: 0003.txt, holding c.txt, becomes 0001.txt without a counter.
    const RandomRenameCounts counts = random_rename(dir.path(), {"0003.txt", "0002.txt", "0001.txt"}, TargetKind::file);
    EXPECT_EQ(counts.ok, 3);
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"0001.txt:c.txt", "0002.txt:b.txt", "0003.txt:a.txt"}));
}

TEST(RandomRename, TakenNumberGetsACounterWithoutSpace) {
    TempFolder dir({"x/", "y/", "z/", "0002", "0001.jpg", "photo.jpg"});
    // The file 0002 blocks folder y, which becomes 0002(1); z still gets 0003, as the counter uses
    // up no number.
    const RandomRenameCounts folders = random_rename(dir.path(), {"x", "y", "z"}, TargetKind::dir);
    EXPECT_EQ(folders.ok, 3);
    const RandomRenameCounts files = random_rename(dir.path(), {"photo.jpg"}, TargetKind::file);
    EXPECT_EQ(files.ok, 1);
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"0001(1).jpg:photo.jpg", "0001.jpg:0001.jpg", "0001/", "0002(1)/",
                                                        "0002:0002", "0003/"}));
}

TEST(RandomRename, ItemThatCannotMoveIsCountedAndUsesNoNumber) {
    TempFolder dir({"a.txt", "b.txt"});
    // b.txt gets 0002 and not 0003, so a failure leaves no gap.
    const RandomRenameCounts counts = random_rename(dir.path(), {"a.txt", "vanished.txt", "b.txt"}, TargetKind::file);
    EXPECT_EQ(counts.ok, 2);
    EXPECT_EQ(counts.fail, 1);
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"0001.txt:a.txt", "0002.txt:b.txt"}));
}

TEST(RandomRename, LinkToAMissingTargetHoldsItsName) {
    TempFolder dir({"a.txt"});
    // A check that follows links would report 0001.txt as free, and renaming onto it would replace
    // the link.
    std::filesystem::create_symlink("missing", dir / "0001.txt");
    const RandomRenameCounts counts = random_rename(dir.path(), {"a.txt"}, TargetKind::file);
    EXPECT_EQ(counts.ok, 1);
    EXPECT_EQ(counts.fail, 0);
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"0001(1).txt:a.txt", "0001.txt@"}));
}
