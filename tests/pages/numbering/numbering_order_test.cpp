/*
 * Checks which orders the numbering page offers and that its preview agrees with the numbering
 * itself. Items and their dates go through engine::order_items, and ordered_names turns the
 * resulting order into names with a flag for those placed by modified time. The preview lines are
 * built from these names, and numbered_new_name must then give the same new names one by one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/numbering/numbering_order.h"
#include "pages/numbering/numbering_preview.h"
#include "tests/support/temp_folder.h"

using namespace numbering;
using engine::ItemOrder;
using engine::TargetKind;

TEST(NumberingOrder, OptionsPerKindWithTheDefaultFirst) {
    const auto texts = [](TargetKind target) {
        std::vector<std::string> out;
        for (const auto& option : order_options(target)) out.emplace_back(option.text);
        return out;
    };
    EXPECT_EQ(texts(TargetKind::file),
              (std::vector<std::string>{"名称（自然顺序）", "名称（系统顺序）", "拍摄时间", "修改时间", "文件大小"}));
    EXPECT_EQ(texts(TargetKind::dir),
              (std::vector<std::string>{"名称（自然顺序）", "名称（系统顺序）", "拍摄时间", "修改时间"}));
    EXPECT_EQ(order_options(TargetKind::file).front().order, ItemOrder::natural_name);

    // The dates are needed only when files are ordered by them. Folders offer the same order but
    // need no dates.
    EXPECT_TRUE(needs_dates_taken(ItemOrder::date_taken, TargetKind::file));
    EXPECT_FALSE(needs_dates_taken(ItemOrder::date_taken, TargetKind::dir));
    EXPECT_FALSE(needs_dates_taken(ItemOrder::modified_time, TargetKind::file));
}

TEST(NumberingOrder, ThePreviewListsTheOrderTheRunNumbersAndMarksFilesWithoutADateTaken) {
    std::vector<engine::ListedItem> items = {
        {"IMG_0002.JPG", TargetKind::file, {}, 0, 50},
        {"DSC_0001.JPG", TargetKind::file, {}, 0, 50},
        {"截图.png", TargetKind::file, {}, 0, 150},
    };
    // Matches items by index. The screenshot has no date, so its modified time of 150 places it
    // between 100 and 200. By modified time alone it would come last, after the two at 50.
    const std::vector<std::optional<std::int64_t>> dates = {200, 100, std::nullopt};
    const auto order = engine::order_items(items, {ItemOrder::date_taken, false, "zh"}, dates);
    const OrderedNames ordered = ordered_names(items, order);
    EXPECT_EQ(ordered.names, (std::vector<std::string>{"DSC_0001.JPG", "截图.png", "IMG_0002.JPG"}));
    // The flags follow the sorted names, not items: the screenshot is third in items but second
    // here.
    EXPECT_EQ(ordered.placed_by_modified_time, (std::vector<bool>{false, true, false}));
    const TempFolder dir({"IMG_0002.JPG", "DSC_0001.JPG", "截图.png"});
    const engine::FolderSnapshot snapshot(dir.path());
    EXPECT_EQ(numbering_preview_lines(snapshot, ordered, {TargetKind::file, "旅行_", true, 3}, 7),
              (std::vector<std::string>{"DSC_0001.JPG  →  旅行_007.JPG",
                                        "截图.png  →  旅行_008.png  （无拍摄时间，按修改时间）",
                                        "IMG_0002.JPG  →  旅行_009.JPG"}));
    // The run numbers the same names the same way.
    for (std::size_t i = 0; i < ordered.names.size(); ++i) {
        // Counting from 7 gives 007, 008 and 009. The fixed "00" fits only because these numbers
        // have one digit.
        EXPECT_EQ(numbered_new_name(ordered.names[i], 7 + i, {TargetKind::file, "旅行_", true, 3}),
                  "旅行_00" + std::to_string(7 + i) + (i == 1 ? ".png" : ".JPG"));
    }
}
