/*
 * Feeds small hand-made listings to order_items and compares the names in the order it gives. The
 * function returns indices into the listing, not items, so names_in and marked_names_in must get
 * the same listing that was ordered. Dates taken travel in a separate vector matched to the items
 * by position; in the date-taken order a null entry, or no vector at all, sends a file to its
 * modified time, and the result marks it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/listing/item_order.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;
using Dates = std::vector<std::optional<std::int64_t>>;

ListedItem file(std::string name, std::uint64_t size = 0, std::int64_t modified_ns = 0) {
    return {std::move(name), TargetKind::file, {}, size, modified_ns};
}

// Times 10, 20 and 30 give sizes 9990, 9980 and 9970. The time must stay at or below 10'000:
// beyond that the difference is negative, and the cast to unsigned turns it into a huge size.
ListedItem folder(std::string name, std::int64_t modified_ns) {
    // A folder's size is what the file system says of its entry table, which no order may use; here it
    // runs against the modified time, so that an order by it would show.
    return {std::move(name), TargetKind::dir, {}, static_cast<std::uint64_t>(10'000 - modified_ns), modified_ns};
}

std::vector<ListedItem> files_named(const Names& names) {
    std::vector<ListedItem> items;
    for (const auto& name : names) items.push_back(file(name));
    return items;
}

OrderChoice choice(ItemOrder order, bool reversed = false, std::string locale = "en") {
    return {order, reversed, std::move(locale)};
}

Names names_in(const std::vector<ListedItem>& items, const std::vector<OrderedItem>& ordered) {
    Names names;
    for (const auto& o : ordered) names.push_back(items[o.index].name);
    return names;
}

// Names in order, each marked with "*" when placed by its modified time.
Names marked_names_in(const std::vector<ListedItem>& items, const std::vector<OrderedItem>& ordered) {
    Names names;
    for (const auto& o : ordered) names.push_back(items[o.index].name + (o.placed_by_modified_time ? "*" : ""));
    return names;
}

}  // namespace

TEST(ItemOrder, SystemNameOrderFollowsTheLocalesCollationWithNumbersAsNumbers) {
    struct Case {
        const char* name;
        const char* locale;
        Names listed;
        Names expected;
    };
    // Numbers compare by value: the full-width row reads 2, 10, 12, whereas by code points the
    // ASCII x12 would come first. Case decides only between names that are otherwise equal, so
    // img_100 still follows IMG_10, and "A" comes before "b".
    const Case cases[] = {
        {"pinyin under zh",
         "zh",
         {"文档", "无标题", "杂项", "混合", "照片", "视频", "音乐"},
         {"混合", "视频", "文档", "无标题", "音乐", "杂项", "照片"}},
        {"a region form of the locale", "zh_CN", {"音乐", "混合", "照片"}, {"混合", "音乐", "照片"}},
        {"a BCP 47 form of the locale", "zh-Hans-CN", {"音乐", "混合", "照片"}, {"混合", "音乐", "照片"}},
        {"numbers by value", "zh", {"照片10", "照片2", "照片1"}, {"照片1", "照片2", "照片10"}},
        {"accents by their letters, not by code point",
         "en",
         {"Song", "ÉtéCafé", "apple"},
         {"apple", "ÉtéCafé", "Song"}},
        {"numbers by value under en",
         "en",
         {"IMG_10.jpg", "IMG_9.jpg", "img_100.jpg"},
         {"IMG_9.jpg", "IMG_10.jpg", "img_100.jpg"}},
        {"full-width digits are the same number", "en", {"x12", "x２", "x１０"}, {"x２", "x１０", "x12"}},
        {"lower case before upper case", "en", {"B", "b", "A", "a"}, {"a", "A", "b", "B"}},
        {"bytes that are not UTF-8 still take a place", "en", {"b", "\xff\xfe", "a"}, {"a", "b", "\xff\xfe"}},
        {"an unknown locale falls back to the root collation", "xx_YY", {"b10", "b9", "a"}, {"a", "b9", "b10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto items = files_named(c.listed);
        EXPECT_EQ(names_in(items, order_items(items, choice(ItemOrder::system_name, false, c.locale))), c.expected);
    }
}

TEST(ItemOrder, NaturalNameOrderIsTodaysOrderWithCaseVariantsByTheirBytes) {
    // IMG1, Img1 and img1 differ in case alone, so their bytes decide: I (0x49) sorts before i
    // (0x69), and M before m. Numbers still compare by value, which puts img2 before img10.
    const auto items = files_named({"img10.png", "img2.png", "Img1.png", "img1.png", "IMG1.png", "_a", "a"});
    EXPECT_EQ(names_in(items, order_items(items, choice(ItemOrder::natural_name))),
              (Names{"_a", "a", "IMG1.png", "Img1.png", "img1.png", "img2.png", "img10.png"}));
}

TEST(ItemOrder, EqualKeysFallBackToTheNaturalNameOrder) {
    struct Case {
        const char* name;
        OrderChoice choice;
        std::vector<ListedItem> items;
        Dates dates;
        Names expected;
    };
    // The tied items are listed out of order, so merely keeping the listing's order fails. c9
    // precedes c10 because the fallback reads numbers by value; a1, a01 and a001 are one number to
    // the collation, and the fallback puts the one with the most zeros first.
    const Case cases[] = {
        {"equal sizes",
         choice(ItemOrder::file_size),
         {file("c10", 5), file("c9", 5), file("big", 9), file("a", 5)},
         {},
         {"a", "c9", "c10", "big"}},
        {"equal modified times",
         choice(ItemOrder::modified_time),
         {file("IMG_10.JPG", 0, 7), file("IMG_9.JPG", 0, 7), file("old.jpg", 0, 1)},
         {},
         {"old.jpg", "IMG_9.JPG", "IMG_10.JPG"}},
        {"equal dates taken (a burst within one second)",
         choice(ItemOrder::date_taken),
         {file("B_2.jpg", 0, 90), file("A_10.jpg", 0, 80), file("A_9.jpg", 0, 70)},
         {100, 100, 100},
         {"A_9.jpg", "A_10.jpg", "B_2.jpg"}},
        {"names the collation finds equal, leading zeros",
         choice(ItemOrder::system_name),
         files_named({"a1", "a01", "a001"}),
         {},
         {"a001", "a01", "a1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(names_in(c.items, order_items(c.items, c.choice, c.dates)), c.expected);
    }
}

TEST(ItemOrder, ReversedIsTheWholeOrderReadFromItsEnd) {
    // a10 and a9 share a size and a date taken, a10 and c a modified time. By date taken, a9 and
    // a10 stand at 5, while c and b, having no date, stand at their modified times 10 and 30.
    const std::vector<ListedItem> items = {file("b", 2, 30), file("a10", 1, 10), file("a9", 1, 20), file("c", 3, 10)};
    const Dates dates = {std::nullopt, 5, 5, std::nullopt};
    struct Case {
        const char* name;
        ItemOrder order;
        Names forward;
    };
    const Case cases[] = {
        {"natural name", ItemOrder::natural_name, {"a9", "a10", "b", "c"}},
        {"system name", ItemOrder::system_name, {"a9", "a10", "b", "c"}},
        {"date taken, ties included", ItemOrder::date_taken, {"a9", "a10", "c*", "b*"}},
        {"modified time, ties included", ItemOrder::modified_time, {"a10", "c", "a9", "b"}},
        {"file size, ties included", ItemOrder::file_size, {"a9", "a10", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(marked_names_in(items, order_items(items, choice(c.order, false, "en"), dates)), c.forward);
        // Ties turn round too: with sizes 1, 1, 2, 3 the reversed order is c, b, a10, a9.
        // Reversing only the main comparison would leave a9 ahead of a10.
        const Names backward(c.forward.rbegin(), c.forward.rend());
        EXPECT_EQ(marked_names_in(items, order_items(items, choice(c.order, true, "en"), dates)), backward);
    }
}

TEST(ItemOrder, WithoutADateTakenAFileStandsByItsModifiedTimeAndIsMarked) {
    // Two cameras whose names interleave wrongly; a screenshot without EXIF goes where its time puts it.
    const std::vector<ListedItem> items = {file("DSC_0001.JPG", 0, 1'000), file("DSC_0002.JPG", 0, 1'000),
                                           file("IMG_0001.JPG", 0, 1'000), file("IMG_0002.JPG", 0, 1'000),
                                           file("Screenshot.png", 0, 250), file("clip.mp4", 0, 1'000)};
    // Dates and modified times are compared on one scale: 100, 200, the screenshot's 250, 300,
    // 350, 400. If the 1'000 of the dated files were used instead of their dates, they would all
    // land after the screenshot.
    const Dates dates = {100, 300, 200, 400, std::nullopt, 350};
    EXPECT_EQ(marked_names_in(items, order_items(items, choice(ItemOrder::date_taken), dates)),
              (Names{"DSC_0001.JPG", "IMG_0001.JPG", "Screenshot.png*", "DSC_0002.JPG", "clip.mp4", "IMG_0002.JPG"}));
    // Dates not given at all (the reading was skipped) put every file by its modified time.
    EXPECT_EQ(
        marked_names_in(items, order_items(items, choice(ItemOrder::date_taken))),
        (Names{"Screenshot.png*", "clip.mp4*", "DSC_0001.JPG*", "DSC_0002.JPG*", "IMG_0001.JPG*", "IMG_0002.JPG*"}));
    // Other orders mark nothing.
    for (const ItemOrder order : {ItemOrder::natural_name, ItemOrder::modified_time, ItemOrder::file_size}) {
        // The dates passed here still lack one, so the mark has to depend on the order chosen and
        // not on the gap.
        for (const auto& o : order_items(items, choice(order), dates)) EXPECT_FALSE(o.placed_by_modified_time);
    }
}

TEST(ItemOrder, SubfoldersUseTheirOwnModifiedTimeAndHaveNoSizeOrder) {
    const std::vector<ListedItem> items = {folder("2023 旅行", 30), folder("2021 毕业", 10), folder("2022 婚礼", 20),
                                           folder("相册", 20)};
    // A date read for a folder by mistake must not count: a folder has no date taken of its own.
    const Dates dates = {1, 2, 3, 4};
    // The times 10, 20, 20, 30 give the order, and the two folders at 20 fall back to their names.
    // The dates 1 to 4 would put the 2023 folder first. No name has a "*": a folder placed by its
    // modified time is not marked.
    EXPECT_EQ(marked_names_in(items, order_items(items, choice(ItemOrder::date_taken), dates)),
              (Names{"2021 毕业", "2022 婚礼", "相册", "2023 旅行"}));
    EXPECT_EQ(marked_names_in(items, order_items(items, choice(ItemOrder::modified_time))),
              (Names{"2021 毕业", "2022 婚礼", "相册", "2023 旅行"}));
    // Asked for a size order all the same, folders come out by modified time. By name the 2023
    // folder would be third, and by size (9970) it would be first.
    EXPECT_EQ(names_in(items, order_items(items, choice(ItemOrder::file_size))),
              (Names{"2021 毕业", "2022 婚礼", "相册", "2023 旅行"}));
    EXPECT_EQ(orders_for(TargetKind::dir), (std::vector<ItemOrder>{ItemOrder::natural_name, ItemOrder::system_name,
                                                                   ItemOrder::date_taken, ItemOrder::modified_time}));
    EXPECT_EQ(orders_for(TargetKind::file).back(), ItemOrder::file_size);
}

TEST(ItemOrder, EmptyAndSingleListings) {
    // The orders are reversed here because reading a list from its end is where an empty or
    // one-item listing could be off by one.
    for (const ItemOrder order : orders_for(TargetKind::file)) {
        EXPECT_TRUE(order_items({}, choice(order, true, "zh")).empty());
        const std::vector<ListedItem> one = {file("a")};
        const auto ordered = order_items(one, choice(order, true, "zh"));
        ASSERT_EQ(ordered.size(), 1u);
        EXPECT_EQ(ordered[0].index, 0u);
    }
}
