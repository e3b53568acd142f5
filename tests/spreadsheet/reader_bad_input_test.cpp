/*
 * Feeds workbooks that are missing, damaged, encrypted or oversized to read_first_sheet and checks
 * that it throws a ReadError whose message names the actual problem. Most cases start from a sound
 * workbook and spoil one thing, so the message can only come from that change. The files are
 * written into a temporary folder just before they are read, and legacy and encrypted ones come
 * from the fixtures. Two further tests cover an archive that lies about its size and legacy files
 * with flipped bytes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "spreadsheet/workbook_reader.h"
#include "tests/spreadsheet/reader_test_zip.h"
#include "tests/support/temp_folder.h"

namespace {

const std::filesystem::path kFixtures = READER_FIXTURES;

// The text goes into the cells themselves, so no shared strings are needed. It is not escaped: a
// caller must not pass characters such as < or &.
std::string inline_row(const std::string& a, const std::string& b) {
    return "<row><c t=\"inlineStr\"><is><t>" + a + "</t></is></c><c t=\"inlineStr\"><is><t>" + b +
           "</t></is></c></row>";
}

// Applies one change to the parts of a sound workbook with a single row, before they are zipped.
ZipParts changed(const std::function<void(ZipParts&)>& change) {
    ZipParts parts = workbook_parts(inline_row("a", "b"));
    change(parts);
    return parts;
}

// Replaces the first occurrence only. `from` has to be there: when it is not, std::string::replace
// throws std::out_of_range, so a case cannot pass on an unchanged workbook.
void replace_in(std::string& text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
}

// The message names the problem in words the user can act on.
void expect_read_error(const std::filesystem::path& path, const std::string& expected_part) {
    // Only ReadError is caught. Any other exception leaves the function and fails the test, as
    // reading without an error does.
    try {
        spreadsheet::read_first_sheet(path);
        ADD_FAILURE() << "read without error";
    } catch (const spreadsheet::ReadError& e) {
        EXPECT_NE(std::string(e.what()).find(expected_part), std::string::npos) << e.what();
    }
}

}  // namespace

TEST(ReadFirstSheet, RefusesWhatIsNoReadableWorkbook) {
    TempFolder folder;
    struct Case {
        const char* name;
        // Makes the file and returns its path. It is called only when the case's turn comes, which
        // lets many cases share the name book.xlsx.
        std::function<std::filesystem::path()> make;
        std::string message_part;
    };
    const auto zip_of = [&](const ZipParts& parts) {
        // The parts are captured by value, because the argument is often a temporary that is gone
        // when the lambda runs; the folder outlives all cases and can be a reference.
        return [&folder, parts] {
            write_zip(folder / "book.xlsx", parts);
            return folder / "book.xlsx";
        };
    };
    const auto bytes_of = [&](const std::string& bytes) {
        return [&folder, bytes] {
            write_bytes(folder / "book.xlsx", bytes);
            return folder / "book.xlsx";
        };
    };
    // The bytes of a sound workbook, which the cases below cut short or corrupt.
    const std::string good_xlsx = [&] {
        write_zip(folder / "good.xlsx", workbook_parts(inline_row("a", "b")));
        return read_bytes(folder / "good.xlsx");
    }();
    const std::string good_xls = read_bytes(kFixtures / "libreoffice.xls");

    // Each case pairs a file with words its message must contain. Where the trouble lies in a cell
    // or a part, those words name it: the table of shared strings has one item, index 0, so index
    // 3 in B4 must be reported with both the cell and the index.
    const Case cases[] = {
        {"no path", [] { return std::filesystem::path(); }, "没有指定文件"},
        {"missing file", [&] { return folder / "missing.xlsx"; }, "文件不存在"},
        {"folder named like a workbook",
         [&] {
             std::filesystem::create_directory(folder / "x.xlsx");
             return folder / "x.xlsx";
         },
         "文件夹"},
        {"empty file", bytes_of(""), "文件是空的"},
        {"text file", bytes_of("原文件名,新文件名\na.txt,b.txt\n"), "不是 Excel 工作簿"},
        {"truncated zip", bytes_of(good_xlsx.substr(0, good_xlsx.size() / 2)), "损坏或不完整"},
        {"corrupted compressed data",
         [&] {
             std::string bytes = good_xlsx;
             const std::size_t sheet = bytes.find("xl/worksheets/sheet1.xml");
             // The part's name is 24 characters long, so the ten flipped bytes start six past its
             // end and the name stays readable. Inverting changes each byte for certain, whatever
             // its value.
             for (std::size_t i = sheet + 30; i < sheet + 40; ++i) bytes[i] = static_cast<char>(~bytes[i]);
             write_bytes(folder / "book.xlsx", bytes);
             return folder / "book.xlsx";
         },
         "损坏"},
        {"zip without a workbook", zip_of({{"notes.txt", "hello"}}), "没有 Excel 工作簿"},
        {"workbook without sheets", zip_of(changed([](ZipParts& p) {
             replace_in(p["xl/workbook.xml"], "<sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/>", "");
         })),
         "没有工作表"},
        {"sheet without a relationship",
         zip_of(changed([](ZipParts& p) { replace_in(p["xl/workbook.xml"], "rId1", "rId7"); })),
         "工作表“Sheet1”指向的内容不存在"},
        {"sheet pointing to a missing part", zip_of(changed([](ZipParts& p) { p.erase("xl/worksheets/sheet1.xml"); })),
         "xl/worksheets/sheet1.xml"},
        {"malformed sheet XML",
         zip_of(changed([](ZipParts& p) { replace_in(p["xl/worksheets/sheet1.xml"], "</row>", ""); })),
         "xl/worksheets/sheet1.xml 不是有效的 XML"},
        {"entity expansion", zip_of(changed([](ZipParts& p) {
             // Fully expanded, b would be only 8 * 10 = 80 letters, so no size limit is involved:
             // the message must be about the DOCTYPE.
             p["xl/workbook.xml"] =
                 "<!DOCTYPE lol [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>" +
                 p["xl/workbook.xml"];
         })),
         "DOCTYPE"},
        {"shared string out of range",
         zip_of(workbook_parts("<row r=\"4\"><c r=\"B4\" t=\"s\"><v>3</v></c></row>", "<si><t>x</t></si>")),
         "单元格 B4 引用的共享字符串“3”不存在"},
        {"number that is no number", zip_of(workbook_parts("<row r=\"2\"><c r=\"C2\"><v>12abc</v></c></row>")),
         "单元格 C2 的数值“12abc”无效"},
        {"unknown cell type", zip_of(workbook_parts("<row><c t=\"q\"><v>1</v></c></row>")), "未知的单元格类型"},
        {"formula without its result, as openpyxl writes one",
         zip_of(workbook_parts("<row r=\"2\"><c r=\"A2\"><f>1+1</f><v></v></c></row>")), "单元格 A2 是公式"},
        {"encrypted workbook", [] { return kFixtures / "encrypted_package.xlsx"; }, "已加密"},
        {"password-protected legacy workbook", [] { return kFixtures / "libreoffice_password.xls"; }, "已加密"},
        {"OLE file holding no workbook",
         [&] {
             // Renaming the stream turns the encrypted package into some other document.
             std::string bytes = read_bytes(kFixtures / "encrypted_package.xlsx");
             // Stream names in an OLE file are UTF-16, so each letter is followed by a zero byte.
             // The explicit length of 19, nine letters with their zeros and the P, keeps the
             // literal from ending at the first one.
             const std::string name("E\0n\0c\0r\0y\0p\0t\0e\0d\0P", 19);
             bytes[bytes.find(name)] = 'X';
             write_bytes(folder / "book.xlsx", bytes);
             return folder / "book.xlsx";
         },
         "没有 Excel 工作簿数据"},
        {"truncated legacy workbook", bytes_of(good_xls.substr(0, 1024)), "损坏"},
        {"declared decompression bomb",
         [&] {
             // 300 << 20 is 314'572'800 bytes, above the limit of 256 MB (268'435'456), and the
             // archive says so openly.
             write_zip_with_blank_sheet(folder / "book.xlsx", 300ull << 20);
             return folder / "book.xlsx";
         },
         "解压后超过 256 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_read_error(c.make(), c.message_part);
        // Clears the shared name so that no case can read what an earlier one left. remove_all
        // also accepts that nothing is there, as after the cases that use another path.
        std::filesystem::remove_all(folder / "book.xlsx");
    }
}

TEST(ReadFirstSheet, StopsInflatingABombThatHidesItsSize) {
    TempFolder folder;
    const auto path = folder / "bomb.xlsx";
    write_zip_with_blank_sheet(path, 300ull << 20);
    // The archive now declares 1000 bytes for a sheet that still inflates to 300 MB. A check of
    // the declared size alone would let it through, so the reader must also count what it really
    // unpacks.
    forge_declared_size(path, "xl/worksheets/sheet1.xml", 1000);
    expect_read_error(path, "解压后超过 256 MB");
}

// freexl meets a damaged workbook as it meets an encrypted one; only a FILEPASS record makes it encrypted.
TEST(ReadFirstSheet, ADamagedLegacyWorkbookIsReportedAsDamagedNotAsEncrypted) {
    TempFolder folder;
    const std::string good = read_bytes(kFixtures / "libreoffice.xls");
    int refused = 0;
    // The offsets are spread over the file, all of them past the 512-byte OLE header, so that it
    // still looks like a legacy workbook and the damage falls on what lies behind.
    for (const std::size_t offset : {600u, 1100u, 1700u, 2300u, 2900u, 3500u, 4100u}) {
        SCOPED_TRACE("30 bytes flipped at " + std::to_string(offset));
        std::string bytes = good;
        for (std::size_t i = offset; i < offset + 30 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(~bytes[i]);
        write_bytes(folder / "book.xls", bytes);
        // Reading without an error is allowed here, since a flip may hit bytes that do not matter.
        // Only when the reader refuses the file is the message checked, and it must not speak of
        // encryption; the counter makes sure that this happened at least once.
        try {
            spreadsheet::read_first_sheet(folder / "book.xls");
        } catch (const spreadsheet::ReadError& e) {
            ++refused;
            EXPECT_EQ(std::string(e.what()).find("加密"), std::string::npos) << e.what();
        }
    }
    EXPECT_GT(refused, 0) << "no flip was noticed, so the case proves nothing";
}
