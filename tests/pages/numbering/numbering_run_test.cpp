/*
 * Drives the numbering page through its fields and buttons against real temporary folders, then
 * checks the files on disk, the text of the last message box and the refreshed preview. A snapshot
 * entry reads name:content for a file and name/ for a folder. Files are created with their own
 * original name as content, so x_001.txt:a2.txt proves which file received which name. Each test
 * sets the folder first, then the options, then starts a run.
 */
#include "tests/pages/numbering/numbering_page_fixture.h"

#include <algorithm>
#include <vector>

#include "tests/pages/numbering/unprivileged_file_access.h"
#include "tests/support/temp_folder.h"

TEST_F(NumberingPageTest, NumberingRenamesInNaturalOrderAndRefreshes) {
    TempFolder dir({"b.txt", "a10.txt", "a2.txt", "IMG.JPG", "sub/"});
    set_folder(dir.path());
    type(prefix_field(), "x_");
    start();
    // The order is natural and ignores case: a2 comes before a10, and IMG follows b. The folder
    // sub is not listed and so takes no number.
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"sub/", "x_001.txt:a2.txt", "x_002.txt:a10.txt",
                                                        "x_003.txt:b.txt", "x_004.JPG:IMG.JPG"}));
    EXPECT_EQ(last_box(), "information|完成|处理完成：成功 4 个，失败 0 个。");
    EXPECT_EQ(preview(),
              "x_001.txt  →  x_001.txt\nx_002.txt  →  x_002.txt\nx_003.txt  →  x_003.txt\nx_004.JPG  →  x_004.JPG\n");

    // Every item already bears its new name: all of them still count as renamed.
    start();
    EXPECT_EQ(last_box(), "information|完成|处理完成：成功 4 个，失败 0 个。");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"sub", "x_001.txt", "x_002.txt", "x_003.txt", "x_004.JPG"}));
}

TEST_F(NumberingPageTest, NumberingFailuresAreListedWhileTheRestIsRenamed) {
    struct Case {
        const char* name;
        // The table has to stay a plain array. Initialized in place, each list keeps its backing
        // strings alive as long as the table; a Case copied into a std::vector would refer to
        // strings that are already gone.
        std::initializer_list<std::string> layout;
        bool folders;
        QString prefix;
        std::vector<std::string> after;
        QString box;
    };
    // A failure does not stop the run or shift the numbers: a cannot become 001, yet b and c still
    // become 002 and 003. The illegal prefix makes each item fail on its own, with one detail line
    // per item.
    const Case cases[] = {
        {"name held by an entry outside the list",
         {"c/", "a/", "b/", "001"},
         true,
         "",
         {"001:001", "002/", "003/", "a/"},
         "information|完成|处理完成：成功 2 个，失败 1 个。\n\n失败详情（部分）：\na -> 001：目标已存在"},
        {"prefix with an illegal character",
         {"a.txt", "b.txt"},
         false,
         "x:",
         {"a.txt:a.txt", "b.txt:b.txt"},
         "information|完成|处理完成：成功 0 个，失败 2 个。\n\n失败详情（部分）：\n"
         "a.txt -> x:001.txt：名称包含非法字符：:\nb.txt -> x:002.txt：名称包含非法字符：:"},
        {"leading spaces of the prefix are trimmed by the engine",
         {"a.txt"},
         false,
         "  p",
         {"p001.txt:a.txt"},
         "information|完成|处理完成：成功 1 个，失败 0 个。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir(c.layout);
        set_folder(dir.path());
        (c.folders ? dir_button() : file_button())->click();
        type(prefix_field(), c.prefix);
        start();
        EXPECT_EQ(dir.snapshot(), c.after);
        EXPECT_EQ(last_box(), c.box);
    }
}

// The run gives the trimmed new name, and the preview shows the name the run gives.
TEST_F(NumberingPageTest, PrefixWithLeadingSpacesShowsTheNameTheRunGives) {
    TempFolder dir({"a.txt"});
    set_folder(dir.path());
    type(prefix_field(), "  p");
    EXPECT_EQ(preview(), "a.txt  →  p001.txt\n");
    start();
    EXPECT_EQ(dir.names(), std::vector<std::string>{"p001.txt"});
}

TEST_F(NumberingPageTest, RemovalWithBlankTextPreviewsNumberingButRefusesToRename) {
    TempFolder dir({"a.txt"});
    set_folder(dir.path());
    remove_enable_box()->click();
    // Blanks give no pattern at all. The preview then falls back to numbering, but starting is
    // refused, so a ticked removal box never ends in a numbering run.
    type(remove_text_field(), "  ");
    refresh_by_key();
    EXPECT_EQ(preview(), "a.txt  →  001.txt\n");
    start();
    EXPECT_EQ(last_box(), "error|错误|已勾选“去除标题中的内容”，请输入要去除的文本（多个用逗号分隔）。");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"a.txt"});
}

TEST_F(NumberingPageTest, RemovalSuffixesTakenNamesAndCountsTheUnchanged) {
    TempFolder dir({"报告 拷贝.docx", "报告 副本.docx", "报告.docx", "Report Copy.txt", "keep.txt"});
    set_folder(dir.path());
    remove_enable_box()->click();
    type(remove_text_field(), "拷贝, 副本,copy");
    type(digits_field(), "x");  // the digit count plays no part in this mode
    EXPECT_EQ(preview(),
              "（已开启：只执行“去除标题中的内容”，并自动合并多空格）\n"
              "keep.txt  →  keep.txt\nReport Copy.txt  →  Report.txt\n报告 副本.docx  →  报告 (1).docx\n"
              "报告 拷贝.docx  →  报告 (2).docx\n报告.docx  →  报告.docx\n");
    // Both 报告 files want the name that 报告.docx already holds and keeps, so they get (1) and (2).
    // That file and keep.txt make up the two unchanged ones, which this mode counts apart, unlike
    // numbering.
    start();
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"Report.txt:Report Copy.txt", "keep.txt:keep.txt",
                                                        "报告 (1).docx:报告 副本.docx", "报告 (2).docx:报告 拷贝.docx",
                                                        "报告.docx:报告.docx"}));
    EXPECT_EQ(last_box(), "information|完成|已完成“去除标题中的内容”：成功 3 个，失败 0 个，未变化 2 个。");
    EXPECT_TRUE(
        preview().startsWith("（已开启：只执行“去除标题中的内容”，并自动合并多空格）\nkeep.txt  →  keep.txt\n"));

    // The suffixed names contain none of the patterns, so a second run has nothing to do and says
    // so instead of reporting zero successes.
    start();
    EXPECT_EQ(last_box(), "information|提示|没有需要改动的名称。");
}

TEST_F(NumberingPageTest, RemovalOfAWholeFolderNameFails) {
    TempFolder dir({"拷贝/", "a  拷贝/"});
    set_folder(dir.path());
    dir_button()->click();
    remove_enable_box()->click();
    type(remove_text_field(), "拷贝");
    start();
    // The name a with two spaces and 拷贝 loses the pattern and then the spaces, leaving a. The
    // other name would become empty, so that folder stays as it was.
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"a/", "拷贝/"}));
    EXPECT_EQ(last_box(),
              "information|完成|已完成“去除标题中的内容”：成功 1 个，失败 1 个，未变化 0 个。\n\n失败详情（部分）：\n"
              "拷贝 -> ：名称不能为空");
}

TEST_F(NumberingPageTest, RandomRenamingNumbersEveryListedItem) {
    TempFolder dir({"a.jpg", "b.png", "c", "d.mp4", "sub/"});
    set_folder(dir.path());
    type(prefix_field(), "ignored_");
    random();
    EXPECT_EQ(last_box(), "information|完成|随机重命名完成：成功 4 个，失败 0 个。");
    std::vector<std::string> names = dir.names();
    // Stops here if the count is off, because the next line reads the fifth name. Digits sort
    // before letters, which puts sub last.
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[4], "sub");
    // Which item draws which number differs from run to run; each keeps its extension and its content.
    std::vector<std::string> numbers;
    // The content is the old name, so its part from the last dot on must equal what follows the
    // four digits. Sorting the numbers afterwards shows that each of 1 to 4 was drawn once.
    for (const auto& n : std::vector<std::string>(names.begin(), names.end() - 1)) {
        const std::string content = dir.read(n);
        const auto dot = content.rfind('.');
        EXPECT_EQ(n.substr(4), dot == std::string::npos ? "" : content.substr(dot)) << n;
        numbers.push_back(n.substr(0, 4));
    }
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"0001", "0002", "0003", "0004"}));
    EXPECT_EQ(preview().count('\n'), 4) << "the preview shows the renamed folder";
}

TEST_F(NumberingPageTest, RandomRenamingOfFoldersBesideAFileNamed0002) {
    TempFolder dir({"x/", "y/", "z/", "0002"});
    set_folder(dir.path());
    dir_button()->click();
    random();
    EXPECT_EQ(last_box(), "information|完成|随机重命名完成：成功 3 个，失败 0 个。");
    // Random renaming avoids a taken name by adding (1) where numbering would report a failure.
    // The result is the same for every draw, as folder entries do not show which folder got which
    // number.
    EXPECT_EQ(dir.snapshot(), (std::vector<std::string>{"0001/", "0002(1)/", "0002:0002", "0003/"}));
}

TEST_F(NumberingPageTest, RandomRenamingWithTheFilterLeavesOtherFilesAlone) {
    TempFolder dir({"a.mp4", "b.MP4", "c.txt"});
    set_folder(dir.path());
    use_ext_filter_box()->click();
    type(ext_field(), "mp4");
    random();
    const auto names = dir.names();
    // Either file may draw 1, so two outcomes are right. The extension keeps its case in both.
    EXPECT_TRUE((names == std::vector<std::string>{"0001.MP4", "0002.mp4", "c.txt"} ||
                 names == std::vector<std::string>{"0001.mp4", "0002.MP4", "c.txt"}));
}

TEST_F(NumberingPageTest, RandomRenamingCountsItemsThatCannotMove) {
    TempFolder dir({"a.txt", "b.txt", "c.txt"});
    // Renaming an entry needs write permission on its folder, so taking that away makes each move
    // fail while the folder can still be listed.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                 std::filesystem::perms::others_read |
                                                 std::filesystem::perms::others_exec);
    // The journal still has to be written by the unprivileged user.
    std::filesystem::permissions(journals.path(), std::filesystem::perms::all);
    set_folder(dir.path());
    {
        // Root passes over permission bits, so the run needs reduced rights to fail at all. The
        // block limits the guard to the run itself.
        UnprivilegedFileAccess unprivileged;
        if (!unprivileged.active()) GTEST_SKIP() << "cannot drop file-system privileges here";
        random();
    }
    EXPECT_EQ(last_box(), "information|完成|随机重命名完成：成功 0 个，失败 3 个。");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
}
