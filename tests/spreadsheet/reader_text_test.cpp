// Rules kept as text, read through read_first_sheet as the helper reads them: encodings, quoting,
// separators, and the refusals of what cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <unicode/ucnv.h>

#include "spreadsheet/workbook_reader.h"
#include "tests/spreadsheet/reader_test_zip.h"
#include "tests/spreadsheet/sheet_rows.h"
#include "tests/support/temp_folder.h"

using Rows = std::vector<std::pair<std::string, std::string>>;

namespace {

const std::string kUtf8Bom = "\xEF\xBB\xBF";

// `utf8` in the encoding ICU knows by `name`, with nothing added in front.
std::string encoded(const std::string& utf8, const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    // Room for the worst growth: an ASCII byte doubles in UTF-16, and no character takes more than
    // four bytes in the encodings used here. The extra 8 keeps the buffer from being empty for
    // empty text.
    std::string out(utf8.size() * 4 + 8, '\0');
    const int32_t length = ucnv_convert(name, "UTF-8", out.data(), static_cast<int32_t>(out.size()), utf8.data(),
                                        static_cast<int32_t>(utf8.size()), &status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    // ucnv_convert returns the length it wrote, so this cuts off the unused zero bytes, which
    // would otherwise reach the file as NULs.
    out.resize(static_cast<std::size_t>(length));
    return out;
}

// `name` only labels failures. `file` matters to the outcome, since its extension decides whether
// the text is split at tabs or at a separator found in the content.
struct TextCase {
    const char* name;
    const char* file;
    std::string bytes;
    std::size_t column_count;
    Rows rows;
};

// Writes the case's bytes to a file, reads it as a sheet and compares both the column count and
// the rows. A ReadError is recorded as a failure, so the file is removed and the next case runs
// either way.
void expect_rows(const TempFolder& folder, const TextCase& c) {
    SCOPED_TRACE(c.name);
    const auto path = folder / c.file;
    write_bytes(path, c.bytes);
    try {
        const spreadsheet::Sheet sheet = spreadsheet::read_first_sheet(path);
        EXPECT_EQ(sheet.column_count, c.column_count);
        EXPECT_EQ(text_rows(sheet), c.rows);
    } catch (const spreadsheet::ReadError& e) {
        ADD_FAILURE() << "read failed: " << e.what();
    }
    std::filesystem::remove(path);
}

}  // namespace

TEST(ReadTextRules, TellsTheEncodingsApart) {
    const std::string csv = "原文件名,新文件名\r\nIMG_0001.JPG,照片 1.JPG\r\n";
    // The same rules with tabs, because the .txt cases are split at tabs only.
    const std::string tsv = "原文件名\t新文件名\r\nIMG_0001.JPG\t照片 1.JPG\r\n";
    const Rows rows = {{"原文件名", "新文件名"}, {"IMG_0001.JPG", "照片 1.JPG"}};
    // The explicit-endian UTF-16 converters write no byte order mark, so the cases put FF FE or FE
    // FF in front themselves. Cases with a mark and nothing behind it expect zero columns and no
    // rows, not an error.
    const TextCase cases[] = {
        {"UTF-8 without BOM", "rules.csv", csv, 2, rows},
        {"UTF-8 with BOM, as Excel's CSV UTF-8", "rules.csv", kUtf8Bom + csv, 2, rows},
        {"UTF-16LE with BOM, as Excel's Unicode text", "rules.txt", "\xFF\xFE" + encoded(tsv, "UTF-16LE"), 2, rows},
        {"UTF-16BE with BOM", "rules.txt", "\xFE\xFF" + encoded(tsv, "UTF-16BE"), 2, rows},
        {"GB18030, as Chinese Excel and WPS save CSV", "rules.csv", encoded(csv, "GB18030"), 2, rows},
        // C1 AA CD A8: no valid UTF-8 begins with C1, which would be an overlong form.
        {"GB18030 of 联通, whose bytes look like UTF-8 to a lax check",
         "rules.csv",
         encoded("联通,移动\n", "GB18030"),
         2,
         {{"联通", "移动"}}},
        {"GB18030 four-byte sequences",
         "rules.csv",
         encoded("𠀀.txt,€ ㄅ.txt\n", "GB18030"),
         2,
         {{"𠀀.txt", "€ ㄅ.txt"}}},
        {"code page 936, as Chinese Excel writes a euro sign",
         "rules.csv",
         encoded("价格€.txt,b\n", "windows-936"),
         2,
         {{"价格€.txt", "b"}}},
        {"pure ASCII", "rules.csv", "a.txt,b.txt\n", 2, {{"a.txt", "b.txt"}}},
        // A UTF-8 BOM says what the rest is, so a name that holds bytes no encoding defines keeps them, as a
        // name read from disk does.
        {"invalid bytes behind a UTF-8 BOM kept as they are",
         "rules.csv",
         kUtf8Bom + "bad\xFF.txt,good.txt\n",
         2,
         {{"bad\xFF.txt", "good.txt"}}},
        {"BOM of an empty sheet, as Excel writes it", "rules.csv", kUtf8Bom, 0, {}},
        {"UTF-16 BOM of an empty sheet", "rules.txt", "\xFF\xFE", 0, {}},
        {"byte order mark inside a name is text",
         "rules.csv",
         kUtf8Bom + "a\xEF\xBB\xBF.txt,b\n",
         2,
         {{"a\xEF\xBB\xBF.txt", "b"}}},
    };
    TempFolder folder;
    for (const auto& c : cases) expect_rows(folder, c);
}

TEST(ReadTextRules, QuotesFieldsAsExcelDoes) {
    // A quote opens a quoted field only as its first character. In the field of four quotes, the
    // outer two delimit and the inner pair gives one quote; in the field that starts with a blank,
    // the quotes around b stay text. Records whose fields are all empty, such as a lone comma,
    // give no row.
    const TextCase cases[] = {
        {"separator inside quotes", "rules.csv", "\"a,b.txt\",c.txt\n", 2, {{"a,b.txt", "c.txt"}}},
        {"doubled quotes", "rules.csv", "\"say \"\"hi\"\".txt\",\"\"\"\"\n", 2, {{"say \"hi\".txt", "\""}}},
        {"line breaks inside quotes kept as they are",
         "rules.csv",
         "\"two\r\nlines\",\"l\nf\"\r\nnext,row\r\n",
         2,
         {{"two\r\nlines", "l\nf"}, {"next", "row"}}},
        {"a quote inside an unquoted field is text",
         "rules.csv",
         "it\"s.txt,5\" disk\n",
         2,
         {{"it\"s.txt", "5\" disk"}}},
        {"text after a closing quote is kept", "rules.csv", "\"ab\"cd,e\n", 2, {{"abcd", "e"}}},
        {"blanks around fields are part of them", "rules.csv", " a.txt , \"b\" \n", 2, {{" a.txt ", " \"b\" "}}},
        {"empty quoted field is an empty cell", "rules.csv", "\"\",b\n", 2, {{"", "b"}}},
        {"tab-separated text quotes the same way", "rules.txt", "\"a\tb\"\t\"c\"\"d\"\n", 2, {{"a\tb", "c\"d"}}},
        {"CR, LF and CR LF all end a record",
         "rules.csv",
         "a,1\rb,2\nc,3\r\nd,4",
         2,
         {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
        {"blank lines are no rules", "rules.csv", "\r\n\r\na,b\r\n,\r\n\r\n", 2, {{"a", "b"}}},
    };
    TempFolder folder;
    for (const auto& c : cases) expect_rows(folder, c);
}

TEST(ReadTextRules, FindsTheSeparatorInTheFirstRecord) {
    // The separator is the one that occurs more often outside quotes in the first record that is
    // not blank. "a;b;x,y" has two semicolons against one comma, so it splits into three columns
    // and the comma in "c,1.txt" on the next line stays text. "a;1,b" has one of each, and the
    // comma wins. Tab-separated extensions skip this choice.
    const TextCase cases[] = {
        {"comma", "rules.csv", "a,b\nc,d\n", 2, {{"a", "b"}, {"c", "d"}}},
        {"semicolon, as European Excel writes", "rules.csv", "a;b\nc;d\n", 2, {{"a", "b"}, {"c", "d"}}},
        {"semicolon with a comma left unquoted in a name",
         "rules.csv",
         "a;b;x,y\nc,1.txt;d\n",
         3,
         {{"a", "b"}, {"c,1.txt", "d"}}},
        {"comma with a semicolon left unquoted in a name",
         "rules.csv",
         "a,b\nc;1.txt,d\n",
         2,
         {{"a", "b"}, {"c;1.txt", "d"}}},
        {"a tie goes to the comma", "rules.csv", "a;1,b\n", 2, {{"a;1", "b"}}},
        {"separators inside quotes do not count", "rules.csv", "\"a;b;c\",d\n", 2, {{"a;b;c", "d"}}},
        {"a quoted line break does not end the first record", "rules.csv", "\"a\nb\";c;d\n", 3, {{"a\nb", "c"}}},
        {"blank lines before the first record", "rules.csv", "\r\n\r\na;b\nc;d\n", 2, {{"a", "b"}, {"c", "d"}}},
        {"one column", "rules.csv", "a.txt\nb.txt\n", 1, {{"a.txt", ""}, {"b.txt", ""}}},
        {"commas and semicolons are text in tab-separated files", "rules.tsv", "a,b;c\td\n", 2, {{"a,b;c", "d"}}},
        {".txt is tab-separated", "rules.txt", "a,b\tc\n", 2, {{"a,b", "c"}}},
        {"letter case of the extension does not matter", "RULES.CSV", "a;b\n", 2, {{"a", "b"}}},
    };
    TempFolder folder;
    for (const auto& c : cases) expect_rows(folder, c);
}

TEST(ReadTextRules, KeepsTheFirstTwoColumnsOfEveryRecord) {
    // The column count reaches to the last column that holds a value: "a,b,c,d" gives 4, while
    // "a,b,,," gives 2. A record with a value only in C is still returned, as an empty pair,
    // because it is not blank.
    const TextCase cases[] = {
        {"columns past B only count", "rules.csv", "a,b,c,d\n", 4, {{"a", "b"}}},
        {"a record of one field", "rules.csv", "a,b\nonly\n", 2, {{"a", "b"}, {"only", ""}}},
        {"a value only in C keeps an empty rule", "rules.csv", ",,c\n", 3, {{"", ""}}},
        {"trailing separators add no column", "rules.csv", "a,b,,,\n", 2, {{"a", "b"}}},
        {"no header row", "rules.csv", "原文件名,新文件名\n", 2, {{"原文件名", "新文件名"}}},
    };
    TempFolder folder;
    for (const auto& c : cases) expect_rows(folder, c);
}

TEST(ReadTextRules, RefusesWhatCannotBeRead) {
    // `message` is a piece of the expected error text, so a case pins the reason without fixing
    // the whole sentence.
    struct Refusal {
        const char* name;
        const char* file;
        std::string bytes;
        std::string message;
    };
    // Bytes with embedded NULs are built with an explicit length, since a plain literal ends at
    // its first NUL. The UTF-16 case that is cut in the middle relies on that: the file holds FF
    // FE 61, half a unit after the mark. In the surrogate case, D800 is followed by an ordinary b.
    // Literals are split after some \x escapes because a following hex digit such as E would be
    // read as part of the escape. For the unclosed quote, the line reported is the one where the
    // quote opens, not the end of the file.
    const Refusal cases[] = {
        {"empty file", "rules.csv", "", "文件是空的（0 字节）"},
        {"neither UTF-8 nor GB18030", "rules.csv", "a,\x81\x20\n", "无法识别文件的字符编码"},
        {"a byte GB18030 never uses", "rules.csv", "a,\xFF\n", "无法识别文件的字符编码"},
        {"GB18030 lead byte without its second byte", "rules.csv", "a,\xD6", "无法识别文件的字符编码"},
        {"UTF-16 cut in the middle of a character", "rules.txt",
         "\xFF\xFE"
         "a\0b",
         "UTF-16 编码，其中却有无效的字符"},
        {"UTF-16 with a lone surrogate", "rules.txt",
         std::string("\xFF\xFE"
                     "a\0\x00\xD8"
                     "b\0",
                     8),
         "UTF-16 编码，其中却有无效的字符"},
        {"UTF-16 without BOM", "rules.txt", std::string("a\0\t\0b\0", 6), "第 1 行含有空字符"},
        {"NUL byte in UTF-8 text", "rules.csv", std::string("a,b\nc\0,d\n", 9), "第 2 行含有空字符"},
        {"unclosed quote at the end", "rules.csv", "a,b\nc,\"d\n\ne,f\n", "第 2 行的引号没有配对的结束引号"},
        {"unclosed quote that runs past a cell's length", "rules.csv", "\"open\n" + std::string(40000, 'x') + "\n",
         "第 1 行开始的引号中的文字超过 32767 个字符"},
        {"field past Excel's cell length", "rules.csv", "a," + std::string(32768, 'x') + "\n", "超过 32767 个字符"},
        {"binary file named .csv", "rules.csv",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0",
                     9),
         "空字符"},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder / c.file;
        write_bytes(path, c.bytes);
        try {
            spreadsheet::read_first_sheet(path);
            // Reached only if nothing was thrown; it records the failure without throwing, so the
            // cleanup below still runs.
            ADD_FAILURE() << "read without error";
        } catch (const spreadsheet::ReadError& e) {
            // Shows the full message when the expected piece is not in it.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        std::filesystem::remove(path);
    }
}

TEST(ReadTextRules, CountsCharactersNotBytesAgainstTheCellLength) {
    TempFolder folder;
    std::string longest;
    // Each of these characters takes three bytes in UTF-8, so a cell of 32767 characters is 98301
    // bytes long. A limit counted in bytes would refuse it.
    for (int i = 0; i < 32767; ++i) longest += "名";
    write_bytes(folder / "rules.csv", longest + "," + longest + "\n");
    const spreadsheet::Sheet sheet = spreadsheet::read_first_sheet(folder / "rules.csv");
    // Fatal, because row(0) below needs a row to exist.
    ASSERT_EQ(sheet.rows.size(), 1u);
    EXPECT_EQ(sheet.row(0).first, longest);
    // Overwrites the first file; one character more makes 32768, just past the limit.
    write_bytes(folder / "rules.csv", "a," + longest + "名\n");
    EXPECT_THROW(spreadsheet::read_first_sheet(folder / "rules.csv"), spreadsheet::ReadError);
}

TEST(ReadTextRules, WorkbookContentWinsOverATextName) {
    TempFolder folder;
    // The cells carry no references, so they land in A and B by their order, and inline strings
    // make a shared string table unnecessary.
    write_zip(folder / "rules.csv",
              workbook_parts("<row><c t=\"inlineStr\"><is><t>zip</t></is></c><c t=\"inlineStr\"><is><t>inside</t></is>"
                             "</c></row>"));
    EXPECT_EQ(text_rows(spreadsheet::read_first_sheet(folder / "rules.csv")), (Rows{{"zip", "inside"}}));
    // A text file under a workbook's name is still refused: it is not what its name says.
    write_bytes(folder / "rules.xlsx", "a,b\n");
    // The same bytes would be a valid rule under a .csv name, so the refusal comes from the
    // extension alone.
    EXPECT_THROW(spreadsheet::read_first_sheet(folder / "rules.xlsx"), spreadsheet::ReadError);
}
