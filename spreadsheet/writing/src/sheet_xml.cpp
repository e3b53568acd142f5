#include "sheet_xml.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/testing/operation_delay.h"
#include "xlsx_cell_text.h"
#include "xlsx_error.h"
#include "xml_text.h"

namespace spreadsheet {

namespace {

constexpr std::size_t kRowsPerReport = 128;
constexpr std::size_t kMaxCellCharacters = 32767;
constexpr std::size_t kNarrowestColumn = 8;
constexpr std::size_t kWidestColumn = 80;

constexpr std::string_view kWorksheetStart =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)";
constexpr std::string_view kWorksheetEnd =
    R"(<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/></worksheet>)";

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

void append_number(std::string& out, std::size_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

std::string column_letters(std::size_t column) {
    std::string letters;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters;
}

// What Excel stores for a column `characters` wide: the width of that many digits of the default font
// (7 pixels each) and 5 pixels of margin, in whole 1/256ths of a digit, as Excel and libxlsxwriter write it.
std::string stored_width(std::size_t characters) {
    const std::size_t units = (characters * 7 + 5) * 256 / 7;
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(units) / 256).ptr;
    return {text, end};
}

// The table's texts as shared strings. Names in a folder are all different, so looking every text up
// among all the others would cost more than it saves; a cell that repeats the one on its left, as the
// edited column of a names export does, shares that cell's string.
class SharedStrings {
public:
    struct Entry {
        std::uint32_t index = 0;
        std::size_t width = 0;
        bool replaced = false;
    };

    // Adds `text` as the next string; false when it is longer than a cell holds.
    bool add(std::string_view text, Entry& entry) {
        const XlsxCellText cell = xlsx_cell_text(text);
        if (cell.characters > kMaxCellCharacters) return false;
        entry.index = count_++;
        entry.width = display_width(text);
        entry.replaced = cell.replaced;
        // Without the attribute, XML readers may drop blanks at either end of the text.
        const bool keeps_blanks = is_blank(cell.text.front()) || is_blank(cell.text.back());
        xml_ += keeps_blanks ? R"(<si><t xml:space="preserve">)" : "<si><t>";
        append_xml_text(xml_, cell.text);
        xml_ += "</t></si>";
        return true;
    }

    std::string part(std::size_t cells) const {
        std::string out(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                        "\n"
                        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count=")");
        append_number(out, cells);
        out += R"(" uniqueCount=")";
        append_number(out, count_);
        out += R"(">)";
        out.reserve(out.size() + xml_.size() + 8);
        out += xml_;
        out += "</sst>";
        return out;
    }

private:
    std::string xml_;
    std::uint32_t count_ = 0;
};

std::size_t widest_row(const TextTable& table) {
    std::size_t widest = 0;
    for (const TextRow& row : table) widest = std::max(widest, row.size());
    return widest;
}

std::string columns_xml(const std::vector<std::size_t>& widest_texts) {
    if (widest_texts.empty()) return {};
    std::string out = "<cols>";
    for (std::size_t column = 0; column < widest_texts.size(); ++column) {
        // Two more than the text leaves the margins Excel draws inside a cell.
        const std::size_t characters = std::clamp(widest_texts[column] + 2, kNarrowestColumn, kWidestColumn);
        out += R"(<col min=")";
        append_number(out, column + 1);
        out += R"(" max=")";
        append_number(out, column + 1);
        out += R"(" width=")" + stored_width(characters) + R"(" style=")" + std::to_string(kTextStyle) +
               R"(" customWidth="1"/>)";
    }
    return out + "</cols>";
}

}  // namespace

std::error_code build_sheet_xml(const TextTable& table, const WriteProgress& progress, SheetXml& sheet) {
    const std::size_t columns = widest_row(table);
    std::vector<std::string> letters;
    letters.reserve(columns);
    for (std::size_t column = 0; column < columns; ++column) letters.push_back(column_letters(column));
    std::vector<std::size_t> widest_texts(columns, 0);
    std::size_t cells = 0;
    for (const TextRow& row : table) cells += row.size();
    SharedStrings strings;
    std::size_t text_cells = 0;

    std::string rows;
    // A row of two names takes about a hundred bytes; reserving that much saves most regrowths.
    rows.reserve(cells * 48 + table.size() * 24);
    const std::string style = std::to_string(kTextStyle);
    for (std::size_t r = 0; r < table.size(); ++r) {
        engine::fs::testing::pace_operation();
        if (r % kRowsPerReport == 0 && progress.keep_going && !progress.keep_going(r)) {
            return std::make_error_code(std::errc::operation_canceled);
        }
        char digits[24];
        const std::string_view number(digits, std::to_chars(digits, digits + sizeof digits, r + 1).ptr - digits);
        rows += R"(<row r=")";
        rows += number;
        rows += R"(">)";
        bool row_replaced = false;
        // The string of the cell on the left, while there is one.
        SharedStrings::Entry entry;
        const TextRow& row = table[r];
        for (std::size_t column = 0; column < row.size(); ++column) {
            rows += R"(<c r=")";
            rows += letters[column];
            rows += number;
            rows += R"(" s=")";
            rows += style;
            if (row[column].empty()) {
                rows += R"("/>)";
                continue;
            }
            if (column == 0 || row[column] != row[column - 1]) {
                if (!strings.add(row[column], entry)) return make_error_code(XlsxError::text_too_long);
            }
            ++text_cells;
            widest_texts[column] = std::max(widest_texts[column], entry.width);
            if (entry.replaced) {
                ++sheet.replaced_texts;
                row_replaced = true;
            }
            rows += R"(" t="s"><v>)";
            append_number(rows, entry.index);
            rows += "</v></c>";
        }
        rows += "</row>";
        if (row_replaced) ++sheet.replaced_rows;
    }

    const std::string extent = columns == 0 ? "A1" : "A1:" + letters.back() + std::to_string(table.size());
    std::string& out = sheet.worksheet;
    out.reserve(kWorksheetStart.size() + rows.size() + 1024 + columns * 80);
    out += kWorksheetStart;
    out += R"(<dimension ref=")" + extent + R"("/>)";
    out += R"(<sheetViews><sheetView tabSelected="1" workbookViewId="0"/></sheetViews>)";
    out += R"(<sheetFormatPr defaultRowHeight="15"/>)";
    out += columns_xml(widest_texts);
    out += "<sheetData>";
    out += rows;
    out += "</sheetData>";
    out += kWorksheetEnd;
    sheet.shared_strings = strings.part(text_cells);
    return {};
}

}  // namespace spreadsheet
