// The preview as one plain step: each order over real files, the start number, and what is kept of a
// listing from one preview to the next.
#include "pages/numbering/page_preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pages/numbering/file_details.h"
#include "tests/support/temp_folder.h"

using namespace numbering;
using engine::ItemOrder;
using engine::TargetKind;
using Lines = std::vector<std::string>;

namespace {

// The settings of the files' modified times below are given in seconds, the dates taken handed to
// with_dates in nanoseconds; this factor turns one into the other.
constexpr std::int64_t kSecond = 1'000'000'000;
constexpr std::int64_t kDay = 1'700'000'000;

// Last argument of make_preview in these tests. It gives no text for any count, so the expected
// lines need no extra entry.
std::string no_temporary_note(std::size_t) { return {}; }
// Answers the question whether a newer preview has replaced this one. Always false, so
// make_preview runs through to its result; the last test hands over a counter instead.
bool never() { return false; }

// Fills in the listing alone. Order, digits and start number keep their defaults, which the tests
// rely on: natural order, three digits, counting from 1.
PageSettings settings_for(const TempFolder& dir) {
    PageSettings s;
    s.listing = {dir.path().string(), TargetKind::file, false, "", engine::HiddenEntries::listed};
    return s;
}

// Turns either outcome into lines, so that one table can hold lists and refusals: a preview
// without lines gives its message as the single line. A state other than made fails the test but
// still returns something to compare.
Lines lines_of(const PreviewMade& made) {
    EXPECT_EQ(made.state, OrderState::made);
    if (!made.preview.lines) return {made.preview.message};
    return all_lines(*made.preview.lines);
}

// Three files whose names, modified times and sizes each put them in another order.
class ThreeFiles : public ::testing::Test {
protected:
    ThreeFiles() : dir({"a2.jpg", "a10.jpg", "b.jpg"}) {
        // By name a2, a10, b; by time a10 (+10), a2 (+20), b (+30); by size a10 (100), b (200), a2
        // (300). No two files tie, so each expected order is the only one possible.
        set_size_and_time(dir / "a2.jpg", 300, kDay + 20);
        set_size_and_time(dir / "a10.jpg", 100, kDay + 10);
        set_size_and_time(dir / "b.jpg", 200, kDay + 30);
    }

    // GoogleTest builds the fixture anew for each test, so files that one test adds are not seen
    // by the next.
    TempFolder dir;
};

}  // namespace

TEST_F(ThreeFiles, EachOrderAndItsReverse) {
    struct Case {
        const char* name;
        ItemOrder order;
        bool reversed;
        Lines lines;
    };
    // Numbers are given out after the order is reversed: b.jpg then gets 001, not 003. In the
    // system order a plain comparison of characters would put a10 before a2, since '1' comes
    // before '2'; the expected lines show digits compared by value.
    const Case cases[] = {
        {"natural", ItemOrder::natural_name, false, {"a2.jpg  →  001.jpg", "a10.jpg  →  002.jpg", "b.jpg  →  003.jpg"}},
        {"natural reversed",
         ItemOrder::natural_name,
         true,
         {"b.jpg  →  001.jpg", "a10.jpg  →  002.jpg", "a2.jpg  →  003.jpg"}},
        {"system, numbers as numbers",
         ItemOrder::system_name,
         false,
         {"a2.jpg  →  001.jpg", "a10.jpg  →  002.jpg", "b.jpg  →  003.jpg"}},
        {"modified time",
         ItemOrder::modified_time,
         false,
         {"a10.jpg  →  001.jpg", "a2.jpg  →  002.jpg", "b.jpg  →  003.jpg"}},
        {"modified time reversed",
         ItemOrder::modified_time,
         true,
         {"b.jpg  →  001.jpg", "a2.jpg  →  002.jpg", "a10.jpg  →  003.jpg"}},
        {"size", ItemOrder::file_size, false, {"a10.jpg  →  001.jpg", "b.jpg  →  002.jpg", "a2.jpg  →  003.jpg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageSettings s = settings_for(dir);
        s.order = c.order;
        s.reversed = c.reversed;
        // Empty facts make every case list the folder and find its order from the start, so no
        // case leans on what the one before it found.
        EXPECT_EQ(lines_of(make_preview({}, s, never, no_temporary_note)), c.lines);
    }
}

TEST(PagePreview, SystemOrderCollatesForTheLocale) {
    const TempFolder dir({"d.txt", "f.txt", "é.txt", "张.txt", "李.txt"});
    PageSettings s = settings_for(dir);
    // é (U+00E9) comes after f (U+0066), and 张 (U+5F20) before 李 (U+674E), which is neither
    // alphabetical nor by reading.
    EXPECT_EQ(lines_of(make_preview({}, s, never, no_temporary_note)),
              (Lines{"d.txt  →  001.txt", "f.txt  →  002.txt", "é.txt  →  003.txt", "张.txt  →  004.txt",
                     "李.txt  →  005.txt"}))
        << "natural order: by code point";
    s.order = ItemOrder::system_name;
    // Under zh the Chinese names also come before the Latin ones, so 李 takes 001 and d only 003.
    s.locale = "zh";
    // An accent sorts with its letter; Chinese by its reading (li before zhang).
    EXPECT_EQ(lines_of(make_preview({}, s, never, no_temporary_note)),
              (Lines{"李.txt  →  001.txt", "张.txt  →  002.txt", "d.txt  →  003.txt", "é.txt  →  004.txt",
                     "f.txt  →  005.txt"}));
    s.locale = "en";
    const Lines english = lines_of(make_preview({}, s, never, no_temporary_note));
    // The iterator begin() + 3 below needs at least three lines, so a wrong count must end the
    // test here.
    ASSERT_EQ(english.size(), 5u);
    // Only the Latin names are compared; how English orders the two Chinese names between
    // themselves is left open.
    EXPECT_EQ(Lines(english.begin(), english.begin() + 3),
              (Lines{"d.txt  →  001.txt", "é.txt  →  002.txt", "f.txt  →  003.txt"}));
}

// Ordering by date taken takes two calls. The first stops with needs_dates and returns facts
// holding the details; the caller adds the dates with with_dates and passes the result to a second
// call, which can then make the order.
TEST_F(ThreeFiles, DatesTakenAreAskedForAndFilesWithoutOneStandByTheirModifiedTime) {
    PageSettings s = settings_for(dir);
    s.order = ItemOrder::date_taken;
    PreviewMade made = make_preview({}, s, never, no_temporary_note);
    ASSERT_EQ(made.state, OrderState::needs_dates);
    ASSERT_TRUE(made.facts.details);
    EXPECT_FALSE(made.preview.lines);
    // Per detail, in natural order (a2, a10, b); a10 has no date and stands at its modified time, day + 10 s.
    const ListingFacts dated = with_dates(made.facts, {(kDay + 15) * kSecond, std::nullopt, (kDay + 5) * kSecond});
    // The times compared are b +5, a10 +10 (its modified time) and a2 +15. By modified time alone
    // the order would be a10, a2, b, so the dates given do take precedence.
    EXPECT_EQ(lines_of(make_preview(dated, s, never, no_temporary_note)),
              (Lines{"b.jpg  →  001.jpg", "a10.jpg  →  002.jpg  （无拍摄时间，按修改时间）", "a2.jpg  →  003.jpg"}));
    // The same dated facts serve the reversed order without asking for dates again, and the remark
    // stays with a10.
    s.reversed = true;
    EXPECT_EQ(lines_of(make_preview(dated, s, never, no_temporary_note)),
              (Lines{"a2.jpg  →  001.jpg", "a10.jpg  →  002.jpg  （无拍摄时间，按修改时间）", "b.jpg  →  003.jpg"}));

    // Folders have no date taken of their own: their modified time orders them, and nothing is read.
    const TempFolder folders({"x/", "y/"});
    set_modified_time(folders / "x", kDay + 2);
    set_modified_time(folders / "y", kDay + 1);
    PageSettings for_folders = settings_for(folders);
    for_folders.listing.target = TargetKind::dir;
    for_folders.order = ItemOrder::date_taken;
    // lines_of expects the state made, so this one call also shows that needs_dates is not
    // returned for folders.
    EXPECT_EQ(lines_of(make_preview({}, for_folders, never, no_temporary_note)), (Lines{"y  →  001", "x  →  002"}));
}

TEST_F(ThreeFiles, StartNumberAndItsChecks) {
    struct Case {
        const char* name;
        std::string digits;
        std::string start;
        Lines lines;
    };
    // Three items from 999 end at 1001, so the note asks for 4 digits and stands before the list.
    // The limit has 18 digits; the refused value is one more than it and would still fit in 64
    // bits, so the refusal comes from the limit and not from an overflow. Blanks alone are
    // refused, not read as the default. With both fields wrong, only the message for the digits
    // appears.
    const Case cases[] = {
        {"from 0", "3", "0", {"a2.jpg  →  000.jpg", "a10.jpg  →  001.jpg", "b.jpg  →  002.jpg"}},
        {"from 1, leading zeros and blanks allowed",
         "3",
         " 0001 ",
         {"a2.jpg  →  001.jpg", "a10.jpg  →  002.jpg", "b.jpg  →  003.jpg"}},
        {"from 999: the digits no longer suffice, and the preview says so",
         "3",
         "999",
         {"（注意：共 3 个项目，3 位数字不够，编号将长短不一；需要 4 位）", "a2.jpg  →  999.jpg",
          "a10.jpg  →  1000.jpg", "b.jpg  →  1001.jpg"}},
        {"digits of another script", "3", "１２", {"a2.jpg  →  012.jpg", "a10.jpg  →  013.jpg", "b.jpg  →  014.jpg"}},
        {"negative", "3", "-1", {"起始编号需为非负整数。"}},
        {"not a number", "3", "abc", {"起始编号需为非负整数。"}},
        {"blank", "3", "  ", {"起始编号需为非负整数。"}},
        {"beyond the largest", "3", "1000000000000000000", {"起始编号不能超过 999999999999999999。"}},
        {"the digit count is checked first", "x", "abc", {"数字位数需为整数。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageSettings s = settings_for(dir);
        s.digits = c.digits;
        s.start = c.start;
        EXPECT_EQ(lines_of(make_preview({}, s, never, no_temporary_note)), c.lines);
    }
    // Text removal ignores the order and the start number, as it ignores the prefix.
    PageSettings removal = settings_for(dir);
    // Numbering would refuse this start, and ordering by size would put a10 first; the lines
    // expected below show neither.
    removal.start = "abc";
    removal.order = ItemOrder::file_size;
    removal.remove_enable = true;
    // b.jpg holds no "a" and is still listed, with its name unchanged.
    removal.remove_text = "a";
    EXPECT_EQ(
        lines_of(make_preview({}, removal, never, no_temporary_note)),
        (Lines{std::string(removal_preview_header), "a2.jpg  →  2.jpg", "a10.jpg  →  10.jpg", "b.jpg  →  b.jpg"}));
}

// One listing per folder and listing settings: a new prefix, digit count or start number plans the same
// listing again, and an order's details and the order itself are found once for it.
TEST_F(ThreeFiles, WhatIsKnownOfAListingIsKeptUntilTheListingSettingsChange) {
    PageSettings s = settings_for(dir);
    s.order = ItemOrder::modified_time;
    const ListingFacts first = make_preview({}, s, never, no_temporary_note).facts;
    // Empty facts would also compare equal to each other, so all three must be there before the
    // comparisons below mean anything.
    ASSERT_TRUE(first.listing && first.details && first.ordered);

    s.prefix = "旅行_";
    s.start = "7";
    dir.add("new.jpg");  // the page's folder watch, not the preview, notices this
    const PreviewMade again = make_preview(first, s, never, no_temporary_note);
    EXPECT_EQ(again.facts.listing, first.listing);
    EXPECT_EQ(again.facts.details, first.details);
    EXPECT_EQ(again.facts.ordered, first.ordered);
    // a10 has the earliest modified time and so takes the start number 7, padded to three digits.
    EXPECT_EQ(lines_of(again).front(), "a10.jpg  →  旅行_007.jpg");

    s.order = ItemOrder::file_size;
    // Starts from facts ordered by modified time (a10, a2, b). Size gives a10, b, a2, so the order
    // must be made again while the details can stay.
    const ListingFacts by_size = make_preview(first, s, never, no_temporary_note).facts;
    EXPECT_EQ(by_size.details, first.details) << "the details serve every order";
    EXPECT_NE(by_size.ordered, first.ordered);

    // Whether hidden entries are listed belongs to the listing settings, so changing it lists the
    // folder anew. Only now does new.jpg appear: three files and the added one make 4.
    s.listing.hidden = engine::HiddenEntries::skipped;
    const PreviewMade relisted = make_preview(by_size, s, never, no_temporary_note);
    EXPECT_NE(relisted.facts.listing, first.listing);
    EXPECT_EQ(relisted.facts.listing->items.size(), 4u);

    // A folder that could not be listed is looked at again each time.
    PageSettings missing = settings_for(dir);
    missing.listing.folder_text += "/later";
    // Facts from a failed listing are passed on to the next call. If the failure were kept in
    // them, the folder created just below would never show.
    const ListingFacts none = make_preview({}, missing, never, no_temporary_note).facts;
    std::filesystem::create_directory(dir / "later");
    dir.add("later/x.jpg");
    EXPECT_EQ(lines_of(make_preview(none, missing, never, no_temporary_note)), Lines{"x.jpg  →  001.jpg"});
}

TEST_F(ThreeFiles, ASupersededPreviewStopsAtItsNextStep) {
    PageSettings s = settings_for(dir);
    s.order = ItemOrder::modified_time;
    // The first question is answered false and each later one true, so the work begins and must
    // stop at the second time of asking. A preview that asked only once would run to its end and
    // fail here.
    int asked = 0;
    const PreviewMade made = make_preview(
        {}, s, [&] { return ++asked > 1; }, no_temporary_note);
    EXPECT_EQ(made.state, OrderState::superseded);
    EXPECT_FALSE(made.preview.lines);
    EXPECT_FALSE(made.facts.ordered) << "stopped before the order was made";
}
