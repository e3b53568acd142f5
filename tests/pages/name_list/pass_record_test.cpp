// What a copy pass leaves in the journal folder, made from its records on real folders: each pair's source
// and copy, the stamp of each copy as made, the words of each failure, in both modes.
#include "pages/name_list/pass_record.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <variant>
#include <vector>

#include "engine/copies/copy_check.h"
#include "engine/copies/copy_record.h"
#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"
#include "engine/text/path_text.h"
#include "pages/name_list/name_list_pass.h"
#include "tests/support/temp_folder.h"

namespace std_fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

// The member initialisers build the three folders before the constructor body runs the pass in
// them, so a finished Pass already holds its result. The folders live as long as the Pass, which
// the later look at the copies on disk needs.
struct Pass {
    TempFolder source{"a.txt", "b.txt", "c.txt"};
    TempFolder output{"taken.txt"};
    TempFolder journals;
    name_list::PassRequest request;
    name_list::PassResult result;

    Pass(std::vector<std::string> new_names, bool single_source) {
        request = {.source_folder = source.path(),
                   .output_folder = output.path(),
                   .item_names = engine::list_items(source.path()),
                   .new_names = std::move(new_names),
                   .copy_from_single = single_source};
        // std::get throws std::bad_variant_access if run_pass gave back something other than a
        // PassResult, so a pass that never ran cannot go on as an empty result.
        result = std::get<name_list::PassResult>(name_list::run_pass(request));
    }
};

// "source -> copy: made" or "source -> copy: failure", one per pair in pass order.
Lines entry_lines(const engine::CopyRecord& record) {
    Lines lines;
    for (const engine::CopyEntry& e : record.entries)
        lines.push_back(e.source_name + " -> " + e.copy_name + ": " + (e.made ? "made" : e.failure));
    return lines;
}

}  // namespace

TEST(PassRecord, EachModeRecordsWhichCopiesItMadeFromWhatAndHowEachLooked) {
    struct Case {
        const char* name;
        std::vector<std::string> new_names;
        bool single_source;
        Lines entries;
    };
    // List mode pairs names with items by position, while single source takes a.txt for each name.
    // A typed "taken" gains the source's .txt and so meets the taken.txt already in the output
    // folder. The refused "bad/name" is recorded as typed, without an extension. The last single
    // source pair is made after a failed one, so a failure does not end the pass.
    const Case cases[] = {
        {"list",
         {"one", "taken", "bad/name"},
         false,
         {"a.txt -> one.txt: made", "b.txt -> taken.txt: 输出目录中已存在", "c.txt -> bad/name: 名称包含非法字符：/"}},
        {"single source",
         {"x", "taken", "y"},
         true,
         {"a.txt -> x.txt: made", "a.txt -> taken.txt: 目标已存在", "a.txt -> y.txt: made"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pass pass(c.new_names, c.single_source);
        const auto started = std::chrono::system_clock::now();
        // A false error code means the record was written. The rest of the loop reads it back,
        // hence the assertion.
        ASSERT_FALSE(name_list::record_pass(pass.journals.path(), pass.request, pass.result, started));

        const std::vector<engine::CopyRecordSummary> listed = engine::list_copy_records(pass.journals.path());
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].pass.source_folder, engine::utf8_from_path(pass.source.path()));
        EXPECT_EQ(listed[0].pass.output_folder, engine::utf8_from_path(pass.output.path()));
        EXPECT_EQ(listed[0].pass.single_source, c.single_source);
        // Three names make three pairs: 1 copied and 2 failed in list mode, 2 and 1 from a single
        // source.
        EXPECT_EQ(listed[0].pass.copied + listed[0].pass.failed, 3u);
        const std::optional<engine::CopyRecord> record = engine::read_copy_record(listed[0].file);
        ASSERT_TRUE(record);
        EXPECT_EQ(entry_lines(*record), c.entries);
        // The copies still lie untouched in the output folder, so those that match their recorded
        // stamps must number as many as were made.
        EXPECT_EQ(engine::survey_copies(*record).unchanged, listed[0].pass.copied);
    }
}

TEST(PassRecord, APassThatTookUpNoPairLeavesNoRecordAndAFolderThatTakesNoneIsSaid) {
    Pass pass({"one"}, false);
    // The empty result stands for a pass without pairs: no error comes back, yet nothing is
    // written.
    EXPECT_FALSE(name_list::record_pass(pass.journals.path(), pass.request, {}, std::chrono::system_clock::now()));
    EXPECT_TRUE(engine::list_copy_records(pass.journals.path()).empty());

    // A plain file where the folder should be makes the write fail without relying on permissions.
    pass.journals.write("file", "");
    const std::error_code error =
        name_list::record_pass(pass.journals / "file", pass.request, pass.result, std::chrono::system_clock::now());
    ASSERT_TRUE(error);
    // Only the two ends are compared, because the words between them depend on the error.
    EXPECT_TRUE(name_list::unrecorded_note(error).starts_with("\n\n未能写入复制记录（"));
    EXPECT_TRUE(name_list::unrecorded_note(error).ends_with("），这次复制不会出现在重命名记录中。"));
}
