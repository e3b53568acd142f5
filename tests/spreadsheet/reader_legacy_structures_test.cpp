/*
 * Checks the readers for the older binary workbook layout, using record streams assembled byte by
 * byte and one fixture file. The helpers build upwards: little-endian integers go into records,
 * records into cells, and workbook_stream wraps them in a globals section and one sheet for
 * read_biff_cells. The compound file test instead overwrites entries of the fixture's sector table
 * to see that damaged chains end in a missing stream.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "tests/spreadsheet/reader_test_zip.h"
#include "xls/biff_cells.h"
#include "xls/compound_file.h"

using namespace spreadsheet;

namespace {

// The braces build a string of exactly two characters, so zero bytes are kept. The low byte comes
// first: 0x0809 becomes 09 08.
std::string le16(std::uint16_t value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }

std::string le32(std::uint32_t value) { return le16(value & 0xFFFF) + le16(value >> 16); }

std::string record(std::uint16_t id, const std::string& data) {
    // The length counts the data without the four header bytes. It is cast to 16 bits, so data
    // must stay below 65536 bytes.
    return le16(id) + le16(static_cast<std::uint16_t>(data.size())) + data;
}

// The last field is the cell format index. Streams built with this head declare no cell formats,
// and their numbers are expected in the general form.
std::string cell_head(std::uint16_t row, std::uint16_t column) { return le16(row) + le16(column) + le16(15); }

// A FORMULA record whose cached result is of `kind` (0 text, 1 boolean, 2 error) with `value`.
std::string special_formula(std::uint16_t row, std::uint16_t column, char kind, char value) {
    // The result field is eight bytes, the size of a double. FFFF in its top two bytes marks it as
    // something other than a number. For kind 0 the text itself is not here but in the 0x0207
    // record that must follow directly.
    return record(0x0006,
                  cell_head(row, column) + std::string{kind, 0, value, 0, 0, 0} + le16(0xFFFF) + std::string(6, '\0'));
}

std::string number_formula(std::uint16_t row, std::uint16_t column, double value) {
    std::string bytes(8, '\0');
    // Copies the host's byte order, which matches the stored one on little-endian machines.
    std::memcpy(bytes.data(), &value, sizeof value);
    return record(0x0006, cell_head(row, column) + bytes + std::string(6, '\0'));
}

// Globals holding `globals_records` and one sheet whose records are `sheet_records`.
std::string workbook_stream(const std::string& sheet_records, const std::string& globals_records = "") {
    const std::string bof = record(0x0809, le16(0x0600) + le16(0x0005) + std::string(12, '\0'));
    // The sheet entry holds the sheet's offset, which depends on the entry's own size. A dummy of
    // equal length breaks that circle.
    const std::string sheet_entry_placeholder = record(0x0085, le32(0) + std::string(4, '\0'));
    const std::string eof = record(0x000A, "");
    // With no extra globals this is 20 + 0 + 12 + 4 = 36, the position of the sheet's opening
    // record. The sum must cover the same pieces that are joined into globals below.
    const std::uint32_t sheet_offset =
        static_cast<std::uint32_t>(bof.size() + globals_records.size() + sheet_entry_placeholder.size() + eof.size());
    const std::string globals = bof + globals_records + record(0x0085, le32(sheet_offset) + std::string(4, '\0')) + eof;
    const std::string sheet_bof = record(0x0809, le16(0x0600) + le16(0x0010) + std::string(12, '\0'));
    return globals + sheet_bof + sheet_records + eof;
}

}  // namespace

TEST(BiffCells, ReadsStoredFormulaResultsAndConstants) {
    // The leading 01 is the character width flag, repeated at the start of the continued part. The
    // characters follow low byte first, so 2D 4E is U+4E2D.
    const std::string utf16_tail = std::string("\x01") + "\x2D\x4E" + "\x87\x65";  // wide again: 中文
    // The explicit length in std::string("\x00", 1) is needed because a zero byte would otherwise
    // end the literal at once. In the split text the count 4 covers both records: two narrow
    // characters, then two wide ones. In the 0x0205 records the second byte tells a boolean (0)
    // from an error code (1).
    const std::string stream = workbook_stream(
        number_formula(0, 0, 2.0) + number_formula(0, 1, 0.5) + special_formula(1, 0, 0, 0) +
        record(0x0207, le16(3) + std::string("\x00", 1) + "abc") + special_formula(1, 1, 1, 1) +
        special_formula(2, 0, 2, 0x07) + record(0x0205, cell_head(2, 1) + std::string{0, 0}) +
        record(0x0205, cell_head(3, 0) + std::string{0x2A, 1}) +
        // A text result split over a CONTINUE record that switches from one-byte to two-byte characters.
        special_formula(3, 1, 0, 0) + record(0x0207, le16(4) + std::string("\x00", 1) + "ab") +
        record(0x003C, utf16_tail));
    const CellTexts expected = {
        {{0, 0}, "2"},       {{0, 1}, "0.5"},   {{1, 0}, "abc"},  {{1, 1}, "TRUE"},
        {{2, 0}, "#DIV/0!"}, {{2, 1}, "FALSE"}, {{3, 0}, "#N/A"}, {{3, 1}, "ab中文"},
    };
    EXPECT_EQ(read_biff_cells(stream), expected);
}

// A cell record's row, column and cell format.
std::string cell_at(std::uint16_t row, std::uint16_t column, std::uint16_t xf) {
    return le16(row) + le16(column) + le16(xf);
}

std::string double_bytes(double value) {
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// The RK form of a double: its top 30 bits.
std::uint32_t rk_of_double(double value, bool hundredths) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // The low two bits are flags: bit 0 asks for division by 100, and bit 1 stays clear for a
    // floating value. The lower 34 bits of the double are lost, so it suits values such as 2.5 or
    // 150 that have zeros there.
    return (static_cast<std::uint32_t>(bits >> 32) & 0xFFFFFFFCu) | (hundredths ? 1u : 0u);
}

std::uint32_t rk_of_integer(std::int32_t value, bool hundredths) {
    // Bit 1 marks an integer: 1234 in hundredths is 1234 * 4 + 3 = 4939 and reads back as 12.34.
    // The cast comes first so that a negative value is shifted as unsigned. The value must fit in
    // 30 signed bits.
    return (static_cast<std::uint32_t>(value) << 2) | 2u | (hundredths ? 1u : 0u);
}

TEST(BiffCells, ShowsNumbersUnderTheirCellFormats) {
    // A declared format "000", and cell formats 0 (General), 1 ("000") and 2 (built-in 14, a date).
    const std::string xf_tail(16, '\0');
    // Cells refer to the 0x00E0 records by position, so their order here gives the indexes 0, 1
    // and 2. Each one names a number format id in its second field.
    const std::string formats = record(0x041E, le16(164) + le16(3) + std::string("\0", 1) + "000") +
                                record(0x00E0, le16(0) + le16(0) + xf_tail) +
                                record(0x00E0, le16(0) + le16(164) + xf_tail) +
                                record(0x00E0, le16(0) + le16(14) + xf_tail);
    // The 0x00BD record gives the row and first column, then pairs of format index and number, and
    // ends with the last column. Serial 45293 under format 2 thus becomes a date, and 5 under
    // format 1 becomes 005.
    const std::string cells = record(0x0203, cell_at(0, 0, 1) + double_bytes(7)) +
                              record(0x027E, cell_at(0, 1, 1) + le32(rk_of_integer(42, false))) +
                              record(0x027E, cell_at(1, 0, 0) + le32(rk_of_integer(1234, true))) +
                              record(0x027E, cell_at(1, 1, 0) + le32(rk_of_double(2.5, false))) +
                              record(0x027E, cell_at(2, 0, 0) + le32(rk_of_double(150, true))) +
                              record(0x027E, cell_at(2, 1, 0) + le32(rk_of_integer(-3, false))) +
                              // One row of cells, each with its own format, in one record.
                              record(0x00BD, le16(3) + le16(0) + le16(2) + le32(rk_of_integer(45293, false)) + le16(1) +
                                                 le32(rk_of_integer(5, false)) + le16(1)) +
                              record(0x0006, cell_at(4, 0, 1) + double_bytes(2) + std::string(6, '\0'));
    const CellTexts expected = {
        {{0, 0}, "007"}, {{0, 1}, "042"},        {{1, 0}, "12.34"}, {{1, 1}, "2.5"}, {{2, 0}, "1.5"},
        {{2, 1}, "-3"},  {{3, 0}, "2024-01-02"}, {{3, 1}, "005"},   {{4, 0}, "002"},
    };
    EXPECT_EQ(read_biff_cells(workbook_stream(cells, formats)), expected);
    // The 1904 date system counts from 1 January 1904.
    const std::string date1904 = record(0x0022, le16(1));
    const std::string serial_zero = record(0x027E, cell_at(0, 0, 2) + le32(rk_of_integer(0, false)));
    EXPECT_EQ(read_biff_cells(workbook_stream(serial_zero, formats + date1904)), (CellTexts{{{0, 0}, "1904-01-01"}}));
}

TEST(BiffCells, IgnoresWhatItCannotFollow) {
    EXPECT_TRUE(read_biff_cells("").empty());
    EXPECT_TRUE(read_biff_cells(record(0x0809, le16(0x0500) + std::string(14, '\0'))).empty());
    // Dropping ten bytes removes the four-byte end record and the last six bytes of the formula
    // record, whose stated length then runs past the end. The cell is left out, not read in part.
    const std::string stream = workbook_stream(number_formula(0, 0, 1.0));
    EXPECT_TRUE(read_biff_cells(stream.substr(0, stream.size() - 10)).empty());
}

TEST(CompoundFile, ReadsStreamsAndSurvivesBrokenChains) {
    const std::string bytes = read_bytes(std::filesystem::path(READER_FIXTURES) / "encrypted_package.xlsx");
    const CompoundFile file(bytes);
    // ASSERT stops the test here if the stream is missing, since the next line dereferences the
    // result. The lower-case name shows that lookup ignores letter case.
    ASSERT_TRUE(file.stream("encryptedpackage"));
    EXPECT_EQ(file.stream("EncryptedPackage")->size(), 4096u);
    EXPECT_FALSE(file.stream("Workbook"));

    // The directory (sector 1) chained to itself: a loop that must end, not hang.
    std::string looped = bytes;
    // The sector table follows the 512-byte header, with four bytes per sector giving the next
    // sector in its chain. Entry 1 is at byte 516 and entry 5 at byte 532.
    const std::size_t fat = 512;
    looped.replace(fat + 1 * 4, 4, le32(1));
    EXPECT_FALSE(CompoundFile(looped).stream("EncryptionInfo"));
    // A stream whose chain leaves the file.
    std::string dangling = bytes;
    dangling.replace(fat + 5 * 4, 4, le32(4000));
    EXPECT_FALSE(CompoundFile(dangling).stream("EncryptionInfo"));
    // 600 bytes leave the header and just 88 bytes of the sector table, so the directory cannot be
    // reached.
    EXPECT_FALSE(CompoundFile(bytes.substr(0, 600)).stream("EncryptedPackage"));
    EXPECT_FALSE(CompoundFile("").stream("EncryptedPackage"));
}
