/*
 * Builds small temporary folders and compares the preview of the numbering page, line by line,
 * with the text expected for them. Two helpers, one for numbering and one for removal, each read a
 * single folder snapshot, take the item names from it and plan against that same snapshot. Each
 * table row gets a folder of its own, so entries of one case cannot collide with names of the
 * next. In the layouts an entry ending in a slash is a folder.
 */
#include "pages/numbering/numbering_preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

using namespace numbering;
using engine::TargetKind;
using Lines = std::vector<std::string>;

namespace {

// The preview as the page makes it: the items listed from one reading, planned against the same reading.
Lines numbering_preview(const TempFolder& dir, TargetKind target, const NumberingSettings& settings) {
    const engine::FolderSnapshot snapshot(dir.path());
    return numbering_preview_lines(snapshot, snapshot.items(target).names, settings);
}

Lines removal_preview(const TempFolder& dir, TargetKind target, const std::vector<std::string>& patterns) {
    const engine::FolderSnapshot snapshot(dir.path());
    return removal_preview_lines(snapshot, snapshot.items(target).names, target, patterns);
}

}  // namespace

TEST(Preview, ShowsWhatTheNumberingRunWillDo) {
    struct Case {
        const char* name;
        std::vector<std::string> layout;
        TargetKind target;
        std::string prefix;
        bool pad_zero;
        std::size_t digit_count;
        Lines lines;
    };
    // The files 001 and 002 are outside the batch of folders, so a and b are marked, while c still
    // gets 003: a refused number is not handed on to the next item. Ten items reach the number 10,
    // which has two digits, so a count of 1 puts the note first. Without padding even a count of 0
    // draws no note.
    const std::vector<Case> cases = {
        {"natural order, extension kept",
         {"b.txt", "a10.txt", "a2.txt"},
         TargetKind::file,
         "x_",
         true,
         3,
         {"a2.txt  →  x_001.txt", "a10.txt  →  x_002.txt", "b.txt  →  x_003.txt"}},
        {"a number an entry outside the batch holds is marked as the run would refuse it",
         {"a/", "b/", "c/", "001", "002"},
         TargetKind::dir,
         "",
         true,
         3,
         {"a  →  001  （将失败：目标已存在）", "b  →  002  （将失败：目标已存在）", "c  →  003"}},
        {"too few digits for the items is said above the preview",
         {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10"},
         TargetKind::file,
         "",
         true,
         1,
         {"（注意：共 10 个项目，1 位数字不够，编号将长短不一；需要 2 位）", "a1  →  1", "a2  →  2", "a3  →  3",
          "a4  →  4", "a5  →  5", "a6  →  6", "a7  →  7", "a8  →  8", "a9  →  9", "a10  →  10"}},
        {"no note without padding", {"a1", "a2"}, TargetKind::file, "", false, 0, {"a1  →  1", "a2  →  2"}},
        {"a name the folder cannot hold is marked",
         {"a.txt"},
         TargetKind::file,
         "bad:",
         true,
         1,
         {"a.txt  →  bad:1.txt  （将失败：名称包含非法字符：:）"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        for (const auto& entry : c.layout) dir.add(entry);
        // The target goes in twice: once to pick which entries are listed, once in the settings,
        // where it decides whether an extension is kept.
        EXPECT_EQ(numbering_preview(dir, c.target, {c.target, c.prefix, c.pad_zero, c.digit_count}), c.lines);
    }
}

TEST(Preview, ShowsWhatTheRemovalRunWillDo) {
    const std::string header = "（已开启：只执行“去除标题中的内容”，并自动合并多空格）";
    struct Case {
        const char* name;
        std::vector<std::string> layout;
        TargetKind target;
        std::vector<std::string> patterns;
        Lines lines;
    };
    // Both copies shrink to 视频1, which the unchanged 视频1.mp4 keeps although it is listed last, so
    // they take (1) and (2) in list order. The tab appears as a visible symbol in the old name,
    // but in the new one it has already collapsed into a plain space.
    const Case cases[] = {
        {"names that collide get the suffix the run adds",
         {"视频1 - 副本.mp4", "视频1 - 副本 - 副本.mp4", "视频1.mp4"},
         TargetKind::file,
         {"- 副本"},
         {header, "视频1 - 副本 - 副本.mp4  →  视频1 (1).mp4", "视频1 - 副本.mp4  →  视频1 (2).mp4",
          "视频1.mp4  →  视频1.mp4"}},
        {"a name left as a bare extension is marked hidden",
         {"IMG_0001.JPG"},
         TargetKind::file,
         {"IMG_0001"},
         {header, "IMG_0001.JPG  →  .JPG  （以“.”开头，将成为隐藏项目）"}},
        {"a folder name that becomes empty is marked as refused",
         {"拷贝/"},
         TargetKind::dir,
         {"拷贝"},
         {header, "拷贝  →    （将失败：名称不能为空）"}},
        {"control characters are shown visibly",
         {"a\tb 拷贝.txt"},
         TargetKind::file,
         {"拷贝"},
         {header, "a\u2409b 拷贝.txt  →  a b.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        for (const auto& entry : c.layout) dir.add(entry);
        EXPECT_EQ(removal_preview(dir, c.target, c.patterns), c.lines);
    }
}
