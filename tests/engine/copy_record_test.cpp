// The records copy passes leave in the journal folder, and the stamps that tell a copy as made from one
// changed since, on real folders.
#include "engine/copies/copy_record.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/copies/copy_check.h"
#include "engine/copies/copy_stamp.h"
#include "engine/text/path_text.h"
#include "tests/support/temp_folder.h"

using namespace engine;
namespace std_fs = std::filesystem;

namespace {

// A name kept byte for byte: on Linux with a byte that is no UTF-8, on Windows (whose names are UTF-16)
// with a character outside the first plane.
#if defined(_WIN32)
constexpr const char* odd_name = "caf\xC3\xA9\xF0\x9F\x93\xB7.txt";
#else
// The bytes C3 A9 are a valid UTF-8 character, but FF occurs nowhere in UTF-8, so a record that
// passed names through a text conversion would not give this one back.
constexpr const char* odd_name = "caf\xC3\xA9\xFF.txt";
#endif

// Fixed start times in seconds since the epoch make the order of records independent of the clock.
// The default folders are mere text in the record.
CopyPass pass_at(std::int64_t seconds, std::string output = "/out") {
    CopyPass pass;
    pass.started = std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
    pass.source_folder = "/src";
    pass.output_folder = std::move(output);
    return pass;
}

// The stamp is taken from the disk at this moment, so the copy must already exist, and whatever a
// test does to it afterwards counts as a change. If no stamp can be taken, an empty one is stored.
CopyEntry made(const TempFolder& output, const std::string& source, const std::string& copy) {
    CopyEntry entry;
    entry.source_name = source;
    entry.copy_name = copy;
    entry.made = true;
    entry.stamp = stamp_of(output.path(), copy).value_or(CopyStamp{});
    return entry;
}

// Binary mode keeps Windows from translating line ends, so the offsets used on the result match
// the file.
std::string bytes_of(const std_fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(CopyRecord, ARecordIsReadBackWholeAndListedNewestFirst) {
    TempFolder journals;
    TempFolder output{"a copy.txt", odd_name};
    CopyPass pass = pass_at(1000, utf8_from_path(output.path()));
    pass.single_source = true;
    pass.cancelled = true;
    pass.copied = 2;
    pass.failed = 1;
    CopyEntry failed;
    failed.source_name = "b.txt";
    // A name with a slash can never be a file's name. It has to survive as text, together with its
    // reason, because failed copies are recorded too.
    failed.copy_name = "bad/name";
    failed.failure = "名称包含非法字符：/";
    const std::vector<CopyEntry> entries = {made(output, "a.txt", "a copy.txt"), failed,
                                            made(output, "c.txt", odd_name)};
    std::error_code error;
    const std_fs::path file = write_copy_record(journals.path(), pass, entries, error);
    ASSERT_FALSE(error) << error.message();
    // Written in the order 1000, 2000, 500, the records must be listed as 2000, 1000, 500: the
    // start of the pass decides, not the order of writing.
    write_copy_record(journals.path(), pass_at(2000), {}, error);
    write_copy_record(journals.path(), pass_at(500), {}, error);

    const std::vector<CopyRecordSummary> listed = list_copy_records(journals.path());
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].pass.started, pass_at(2000).started);
    EXPECT_EQ(listed[1].file, file);
    EXPECT_EQ(listed[2].pass.started, pass_at(500).started);
    EXPECT_EQ(listed[1].pass.output_folder, pass.output_folder);
    EXPECT_TRUE(listed[1].pass.single_source);
    EXPECT_TRUE(listed[1].pass.cancelled);
    EXPECT_EQ(listed[1].pass.copied, 2u);
    EXPECT_EQ(listed[1].pass.failed, 1u);
    EXPECT_FALSE(listed[1].undone || listed[1].damaged);

    // The listing gives only summaries; the entries come from reading the record itself.
    const std::optional<CopyRecord> record = read_copy_record(file);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->entries.size(), 3u);
    // Entries are compared by position, so their order is part of what the record keeps.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(record->entries[i].source_name, entries[i].source_name);
        EXPECT_EQ(record->entries[i].copy_name, entries[i].copy_name);
        EXPECT_EQ(record->entries[i].made, entries[i].made);
        EXPECT_EQ(record->entries[i].stamp, entries[i].stamp);
        EXPECT_EQ(record->entries[i].failure, entries[i].failure);
    }
    EXPECT_FALSE(record->undone);

    // The call returns an error, so false means success. Both ways of reading must then see the
    // mark, which also shows that marking leaves the record whole.
    ASSERT_FALSE(mark_copies_undone(file));
    EXPECT_TRUE(describe_copy_record(file).undone);
    EXPECT_TRUE(read_copy_record(file)->undone);
}

TEST(CopyRecord, ARecordThatIsNotWholeIsDamagedAndNeverRead) {
    TempFolder journals;
    TempFolder output{"a.txt"};
    CopyPass pass = pass_at(1000, utf8_from_path(output.path()));
    pass.copied = 1;
    std::error_code error;
    const std_fs::path file = write_copy_record(journals.path(), pass, {made(output, "a", "a.txt")}, error);
    // The intact bytes are kept in memory because every case overwrites the same file with its own
    // variation of them.
    const std::string bytes = bytes_of(file);
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty", ""},
        {"a journal's magic", "QRVJRNL2" + bytes.substr(8)},
        {"cut short in its pairs", bytes.substr(0, bytes.size() - 5)},
        {"a byte changed in a pair",
         [&] {
             std::string b = bytes;
             // Flipping one bit keeps the length and the layout, so only a check over the content
             // itself can notice it.
             b[b.size() - 12] ^= 0x01;
             return b;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the record is read.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.content;
        EXPECT_FALSE(read_copy_record(file).has_value());
    }
    // The right first eight bytes are not enough: with no header after them, the summary must
    // report damage.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "QRVCOPY1 no header";
    EXPECT_TRUE(describe_copy_record(file).damaged);
}

TEST(CopyRecord, OnlyTheNewestFiftyAreKept) {
    TempFolder journals;
    std::error_code error;
    // The starts run from 1000 to 1054. Keeping 50 of 55 drops 1000 to 1004, so 1005 is the oldest
    // left.
    for (int i = 0; i < 55; ++i) write_copy_record(journals.path(), pass_at(1000 + i), {}, error);
    const std::vector<CopyRecordSummary> listed = list_copy_records(journals.path());
    ASSERT_EQ(listed.size(), 50u);
    EXPECT_EQ(listed.front().pass.started, pass_at(1054).started);
    EXPECT_EQ(listed.back().pass.started, pass_at(1005).started);
}

TEST(CopyStamp, OnlyACopyAsMadeIsUnchanged) {
    struct Case {
        const char* name;
        std::function<void(const TempFolder&)> change;
        CopyState state;
    };
    // Moves only the write time and leaves the content alone. Five seconds is more than the coarse
    // time steps of some file systems.
    const auto later = [](const std_fs::path& p) {
        std_fs::last_write_time(p, std_fs::last_write_time(p) + std::chrono::seconds(5));
    };
    const Case cases[] = {
        {"left alone", [](const TempFolder&) {}, CopyState::unchanged},
        {"renamed and back",
         [](const TempFolder& o) {
             // Renaming keeps the content, the write time and the file's identity, though on Linux
             // it usually moves the change time; a stamp must not be upset by that.
             std_fs::rename(o / "copy.txt", o / "x");
             std_fs::rename(o / "x", o / "copy.txt");
         },
         CopyState::unchanged},
        {"written to", [](const TempFolder& o) { o.write("copy.txt", "other content"); }, CopyState::changed},
        {"touched", [&](const TempFolder& o) { later(o / "copy.txt"); }, CopyState::changed},
        {"replaced by a file of the same content",
         [](const TempFolder& o) {
             const std::string content = o.read("copy.txt");
             std_fs::remove(o / "copy.txt");
             // The extra file can take up the inode number freed by the removal, so that the new
             // copy.txt does not get the old one back and pass for the original.
             o.write("other", "");
             o.write("copy.txt", content);
         },
         CopyState::changed},
        {"removed", [](const TempFolder& o) { std_fs::remove(o / "copy.txt"); }, CopyState::missing},
        {"a file in the copied folder written to", [](const TempFolder& o) { o.write("tree/deep/b.txt", "changed!"); },
         CopyState::changed},
        {"a file added to the copied folder", [](const TempFolder& o) { o.add("tree/new.txt"); }, CopyState::changed},
        {"the copied folder's file touched", [&](const TempFolder& o) { later(o / "tree/deep/b.txt"); },
         CopyState::changed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder, since its change would otherwise carry over. Both stamps
        // are taken before the change.
        TempFolder output{"copy.txt", "tree/", "tree/a.txt", "tree/deep/", "tree/deep/b.txt"};
        const CopyEntry file = made(output, "src.txt", "copy.txt");
        const CopyEntry tree = made(output, "src", "tree");
        // The count takes in everything below the folder but not the folder itself: a.txt, deep
        // and deep/b.txt.
        EXPECT_EQ(tree.stamp.entries, 3u);
        c.change(output);
        // The case's name picks the copy it is about: with "folder" in it the tree is expected to
        // change, without it copy.txt. A new case has to be named accordingly.
        const bool about_tree = std::string(c.name).find("folder") != std::string::npos;
        EXPECT_EQ(state_of(output.path(), about_tree ? tree : file), c.state);
        // The other one of the two is left as made.
        EXPECT_EQ(state_of(output.path(), about_tree ? file : tree), CopyState::unchanged);
    }
}
