#include <gtest/gtest.h>

#include "engine/name_rules.h"
#include "tests/support/temp_folder.h"

using namespace engine;

TEST(NaturalSortKey, OrdersNamesAsPeopleCount) {
    struct Case { const char* name; std::string smaller; std::string larger; };
    const Case cases[] = {
        {"numbers by value", "file9.txt", "file10.txt"},
        {"case folded", "File2", "file10"},
        {"proper prefix text is smaller", "a1.txt", "a.txt"},
        {"digit first before text", "9z", "_a"},
        {"code point order", "_a", "a"},
        {"long numbers exactly", "x99999999999999999999", "x100000000000000000000"},
        {"full-width digits by value", "img２", "img１０"},
        {"mixed-script run", "a\u0661\u0662", "a13"},
        {"circled digits are text", "a①", "a②"},
        {"superscript is text", "b", "b²"},
        {"chinese by code point", "一", "丁"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(natural_sort_key(c.smaller) < natural_sort_key(c.larger));
        EXPECT_FALSE(natural_sort_key(c.larger) < natural_sort_key(c.smaller));
    }
    EXPECT_EQ(natural_sort_key("img01.png"), natural_sort_key("img1.png"));
    EXPECT_EQ(natural_sort_key("ABC"), natural_sort_key("abc"));
}

TEST(IsValidName, MessagesInCheckOrder) {
    struct Case { const char* name; std::optional<std::string> input; bool valid; std::string message; };
    const Case cases[] = {
        {"absent", std::nullopt, false, "名称不能为空"},
        {"blanks", "  \u3000", false, "名称不能为空"},
        {"dot", " . ", false, "名称不能为 . 或 .."},
        {"dot dot", "..", false, "名称不能为 . 或 .."},
        {"three dots", "...", true, ""},
        {"device name", "CON", true, ""},
        {"leading dot", ".env", true, ""},
        {"colon and backslash", "a:b\\c", false, "名称包含非法字符：:\\"},
        {"each once in code point order", "a?<?b", false, "名称包含非法字符：<?"},
        {"all nine", "|\\?></:*\"", false, "名称包含非法字符：\"*/:<>?\\|"},
        {"full-width colon allowed", "a：b", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Verdict v = c.input ? is_valid_name(std::string_view(*c.input)) : is_valid_name(std::nullopt);
        EXPECT_EQ(v.valid, c.valid);
        EXPECT_EQ(v.message, c.message);
    }
}

TEST(SplitExtension, CutsAtTheLastDotAfterANonDot) {
    struct Case { std::string input; std::string base; std::string ext; };
    const Case cases[] = {
        {"a.txt", "a", ".txt"},   {"a", "a", ""},         {".bashrc", ".bashrc", ""},
        {"a.b.c", "a.b", ".c"},   {"a.", "a", "."},       {"..a.b", "..a", ".b"},
        {"...", "...", ""},       {"...a", "...a", ""},   {"a b.tar.gz", "a b.tar", ".gz"},
        {"dir.d/file", "dir.d/file", ""}, {"c:\\x.y\\.z", "c:\\x.y\\.z", ""}, {"d/IMG.JPG", "d/IMG", ".JPG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(split_extension(c.input), std::make_pair(c.base, c.ext));
    }
}

TEST(NameKey, FoldsCaseAndSlashes) {
    EXPECT_EQ(name_key("Photo.JPG"), name_key("photo.jpg"));
    EXPECT_EQ(name_key("a/b"), name_key("A\\B"));
    EXPECT_NE(name_key("a\xff"), name_key("a\xfe"));
}

TEST(ListItems, FiltersSortsAndSkipsOtherKinds) {
    TempFolder dir({"b.txt", "a10.TXT", "a2.txt", "sub.txt/", "photos.old/", ".txt", "c.tar.gz", "d.jpg"});
    EXPECT_EQ(list_items(dir.path()), (std::vector<std::string>{".txt", "a2.txt", "a10.TXT", "b.txt", "c.tar.gz", "d.jpg"}));
    EXPECT_EQ(list_items(dir.path(), TargetKind::file, " TXT "), (std::vector<std::string>{".txt", "a2.txt", "a10.TXT", "b.txt"}));
    EXPECT_EQ(list_items(dir.path(), TargetKind::file, "tar.gz"), (std::vector<std::string>{"c.tar.gz"}));
    EXPECT_EQ(list_items(dir.path(), TargetKind::file, ".txt"), (std::vector<std::string>{}));
    EXPECT_EQ(list_items(dir.path(), TargetKind::file, "*").size(), 6u);
    EXPECT_EQ(list_items(dir.path(), TargetKind::dir, "txt"), (std::vector<std::string>{"photos.old", "sub.txt"}));
    EXPECT_TRUE(list_items(dir / "missing").empty());
    EXPECT_TRUE(list_items(dir / "b.txt").empty());
}
