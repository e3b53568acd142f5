#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "spreadsheet/xls/biff_cells.h"
#include "spreadsheet/xls/compound_file.h"
#include "tests/spreadsheet/reader_test_zip.h"

using namespace workbook;

namespace {

std::string le16(std::uint16_t value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }

std::string le32(std::uint32_t value) { return le16(value & 0xFFFF) + le16(value >> 16); }

std::string record(std::uint16_t id, const std::string& data) {
    return le16(id) + le16(static_cast<std::uint16_t>(data.size())) + data;
}

std::string cell_head(std::uint16_t row, std::uint16_t column) { return le16(row) + le16(column) + le16(15); }

// A FORMULA record whose cached result is of `kind` (0 text, 1 boolean, 2 error) with `value`.
std::string special_formula(std::uint16_t row, std::uint16_t column, char kind, char value) {
    return record(0x0006,
                  cell_head(row, column) + std::string{kind, 0, value, 0, 0, 0} + le16(0xFFFF) + std::string(6, '\0'));
}

std::string number_formula(std::uint16_t row, std::uint16_t column, double value) {
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return record(0x0006, cell_head(row, column) + bytes + std::string(6, '\0'));
}

// Globals with one sheet whose records are `sheet_records`.
std::string workbook_stream(const std::string& sheet_records) {
    const std::string bof = record(0x0809, le16(0x0600) + le16(0x0005) + std::string(12, '\0'));
    const std::string sheet_entry_placeholder = record(0x0085, le32(0) + std::string(4, '\0'));
    const std::string eof = record(0x000A, "");
    const std::uint32_t sheet_offset =
        static_cast<std::uint32_t>(bof.size() + sheet_entry_placeholder.size() + eof.size());
    const std::string globals = bof + record(0x0085, le32(sheet_offset) + std::string(4, '\0')) + eof;
    const std::string sheet_bof = record(0x0809, le16(0x0600) + le16(0x0010) + std::string(12, '\0'));
    return globals + sheet_bof + sheet_records + eof;
}

}  // namespace

TEST(BiffComputedCells, ReadsStoredFormulaResultsAndConstants) {
    const std::string utf16_tail = std::string("\x01") + "\x2D\x4E" + "\x87\x65";  // wide again: 中文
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

TEST(BiffComputedCells, IgnoresWhatItCannotFollow) {
    EXPECT_TRUE(read_biff_cells("").empty());
    EXPECT_TRUE(read_biff_cells(record(0x0809, le16(0x0500) + std::string(14, '\0'))).empty());
    const std::string stream = workbook_stream(number_formula(0, 0, 1.0));
    EXPECT_TRUE(read_biff_cells(stream.substr(0, stream.size() - 10)).empty());
}

TEST(CompoundFile, ReadsStreamsAndSurvivesBrokenChains) {
    const std::string bytes = read_bytes(std::filesystem::path(READER_FIXTURES) / "encrypted_package.xlsx");
    const CompoundFile file(bytes);
    ASSERT_TRUE(file.stream("encryptedpackage"));
    EXPECT_EQ(file.stream("EncryptedPackage")->size(), 4096u);
    EXPECT_FALSE(file.stream("Workbook"));

    // The directory (sector 1) chained to itself: a loop that must end, not hang.
    std::string looped = bytes;
    const std::size_t fat = 512;
    looped.replace(fat + 1 * 4, 4, le32(1));
    EXPECT_FALSE(CompoundFile(looped).stream("EncryptionInfo"));
    // A stream whose chain leaves the file.
    std::string dangling = bytes;
    dangling.replace(fat + 5 * 4, 4, le32(4000));
    EXPECT_FALSE(CompoundFile(dangling).stream("EncryptionInfo"));
    EXPECT_FALSE(CompoundFile(bytes.substr(0, 600)).stream("EncryptedPackage"));
    EXPECT_FALSE(CompoundFile("").stream("EncryptedPackage"));
}
