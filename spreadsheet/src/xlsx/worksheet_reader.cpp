/*
 * Streams a worksheet part into a SheetBuilder, turning each cell's stored value into the text to
 * show. Opening tags set up the state for a row or cell, character data collects in one of two
 * buffers, and the closing cell tag converts what was collected according to the cell's type. Cell
 * state is therefore reset at each opening cell tag and is complete only at the closing one. The
 * shared strings move into the builder at the start, so cells using them pass an index instead of
 * a copy. Values that can't be interpreted as their type demands mostly raise an error naming the
 * cell.
 */
#include "xlsx/worksheet_reader.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "cell_text.h"
#include "sheet_builder.h"
#include "text_limits.h"
#include "xlsx/xlsx_limits.h"
#include "xlsx/xml_parser.h"
#include "xlsx/zip_archive.h"

namespace spreadsheet {

namespace {

constexpr std::size_t kColumnLimit = 16384;  // XFD, the last column Excel has
constexpr std::size_t kRowLimit = 1048576;   // the last row Excel has

enum class CellType { number, shared_string, inline_string, formula_string, boolean, error, date };

// A cell without a type attribute is a number, the format's default. An unknown type is refused,
// as its value couldn't be interpreted.
CellType cell_type_of(std::string_view type) {
    if (type.empty() || type == "n") return CellType::number;
    if (type == "s") return CellType::shared_string;
    if (type == "inlineStr") return CellType::inline_string;
    if (type == "str") return CellType::formula_string;
    if (type == "b") return CellType::boolean;
    if (type == "e") return CellType::error;
    if (type == "d") return CellType::date;
    throw ReadError(ReadFault::unknown_cell_type, {std::string(type)});
}

// The second search can't fail, because the first has already found a character that isn't
// whitespace.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Letters form a base-26 number without a zero, hence the n - 1 in each step. Column 27 starts
// with n = 28: 27 % 26 = 1 gives B, then n = 1 gives A, so the result is "AB".
std::string column_letters(std::size_t column) {
    std::string letters;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

class WorksheetHandler : public XmlHandler {
public:
    // The builder must start with the shared table as its first texts, since add_shared_string
    // relies on their positions. The context is held by reference and must outlive the handler.
    WorksheetHandler(SharedStrings shared_strings, const WorksheetContext& context)
        : context_(context), builder_(std::move(shared_strings.texts), std::move(shared_strings.ends)) {}

    // Until sheetData opens, only the dimension is used. It comes before the cells, so the rows
    // can be reserved in time.
    void start_element(std::string_view name, const char** attributes) override {
        if (!in_sheet_data_) {
            if (name == "dimension") reserve_for(attribute(attributes, "ref"));
            in_sheet_data_ = name == "sheetData";
            return;
        }
        if (name == "c") {
            start_cell(attributes);
        } else if (name == "v") {
            value_.clear();
            capturing_ = true;
        } else if (name == "is") {
            in_inline_ = true;
            inline_text_.clear();
        } else if (name == "t") {
            // A t element counts only inside an inline string and outside its phonetic guides.
            capturing_ = in_inline_ && phonetic_depth_ == 0;
        } else if (name == "rPh") {
            ++phonetic_depth_;
        } else if (name == "f") {
            has_formula_ = true;
        } else if (name == "row") {
            start_row(attributes);
        }
    }

    void end_element(std::string_view name) override {
        if (!in_sheet_data_) return;
        if (name == "v" || name == "t") {
            capturing_ = false;
        } else if (name == "c") {
            end_cell();
        } else if (name == "is") {
            in_inline_ = false;
        } else if (name == "rPh") {
            --phonetic_depth_;
        } else if (name == "row") {
            builder_.end_row();
        } else if (name == "sheetData") {
            in_sheet_data_ = false;
        }
    }

    void text(std::string_view text) override {
        if (!capturing_) return;
        // The two buffers are kept apart so that end_cell can tell whether an inline string had
        // text in its own element.
        std::string& captured = in_inline_ ? inline_text_ : value_;
        captured.append(text);
        if (captured.size() > kMaxCellTextBytes) throw_text_too_long();
    }

    Sheet finish() { return builder_.finish(); }

private:
    // "A1:B100000": the declared extent only sizes the row list; the cells decide what is read.
    void reserve_for(std::string_view extent) {
        // In "A1:B100000" the last non-digit is the B at index 3, so the row count is read from
        // index 4. A reference ending in a letter, such as "A:B", or one with digits only reserves
        // nothing.
        const std::size_t digits = extent.find_last_not_of("0123456789");
        if (digits == std::string_view::npos || digits + 1 == extent.size()) return;
        std::size_t rows = 0;
        std::from_chars(extent.data() + digits + 1, extent.data() + extent.size(), rows);
        builder_.reserve_rows(std::min(rows, kRowLimit));
    }

    // A missing or unreadable row number means one more than the previous row. The number serves
    // the cell names in error messages; the builder isn't given it and takes rows in document
    // order.
    void start_row(const char** attributes) {
        const std::string_view number = attribute(attributes, "r");
        std::size_t row = 0;
        if (!number.empty() && std::from_chars(number.data(), number.data() + number.size(), row).ec == std::errc()) {
            row_ = row;
        } else {
            ++row_;
        }
        // kNoColumn is the largest size_t, so adding 1 wraps to 0 and a first cell without a
        // reference lands in column A.
        column_ = kNoColumn;
        builder_.begin_row();
    }

    void start_cell(const char** attributes) {
        std::string_view reference;
        std::string_view type;
        std::string_view style;
        // The attributes are name and value pointers in turn, ended by a null. One pass collects
        // all three values instead of searching the list three times for each cell.
        for (const char** at = attributes; *at != nullptr; at += 2) {
            const std::string_view attribute_name = at[0];
            if (attribute_name == "r") {
                reference = at[1];
            } else if (attribute_name == "t") {
                type = at[1];
            } else if (attribute_name == "s") {
                style = at[1];
            }
        }
        // A cell without a reference follows the previous one: after C5 the next is column index
        // 3, which is D.
        column_ = reference.empty() ? column_ + 1 : column_of(reference);
        type_ = cell_type_of(type);
        style_ = 0;
        // A missing or unreadable style leaves the 0 set above, so the cell takes the first cell
        // format.
        std::from_chars(style.data(), style.data() + style.size(), style_);
        value_.clear();
        inline_text_.clear();
        phonetic_depth_ = 0;
        has_formula_ = false;
    }

    // Reads the letters and ignores what follows them. For "AB12", A gives 1, B gives 1 * 26 + 2 =
    // 28, the digit ends the loop and the zero-based result is 27.
    std::size_t column_of(std::string_view reference) const {
        std::size_t column = 0;
        std::size_t letters = 0;
        for (; letters < reference.size(); ++letters) {
            char c = reference[letters];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (c < 'A' || c > 'Z') break;
            column = column * 26 + static_cast<std::size_t>(c - 'A' + 1);
            // Stopping as soon as the limit is passed keeps a long run of letters from
            // overflowing. XFD gives exactly 16384 and is accepted; XFE gives 16385 and is
            // refused.
            if (column > kColumnLimit) break;
        }
        if (letters == 0 || column > kColumnLimit) {
            throw ReadError(ReadFault::bad_cell_reference, {std::string(reference)});
        }
        return column - 1;
    }

    // Runs at the closing tag because the value and the formula flag come from child elements.
    // Strings have their escapes decoded, while error codes such as "#N/A" are passed on as they
    // stand.
    void end_cell() {
        switch (type_) {
            case CellType::shared_string: add_shared_string(); break;
            case CellType::inline_string:
                // A few writers put an inline string's text in <v> instead of <is>.
                builder_.add_cell(column_, decode_escapes(inline_text_.empty() ? value_ : inline_text_));
                break;
            case CellType::formula_string: builder_.add_cell(column_, decode_escapes(value_)); break;
            case CellType::boolean: add_boolean(); break;
            case CellType::error: builder_.add_cell(column_, value_); break;
            case CellType::date: builder_.add_cell(column_, iso_date_text(trimmed(value_))); break;
            case CellType::number: add_number(); break;
        }
    }

    // An empty value adds no cell. Otherwise the whole text must be a number and the builder must
    // accept the index, so "12x" raises the error although from_chars reads 12 from it.
    void add_shared_string() {
        const std::string_view digits = trimmed(value_);
        if (digits.empty()) return;
        std::size_t index = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // Shared string i is the sheet's text i + 1.
        if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() ||
            !builder_.add_initial_text_cell(column_, static_cast<std::uint64_t>(index) + 1)) {
            throw ReadError(ReadFault::missing_shared_string, {reference(), std::string(digits)});
        }
    }

    void add_boolean() {
        const std::string_view flag = trimmed(value_);
        if (flag == "1" || flag == "true") {
            builder_.add_cell(column_, "TRUE");
        } else if (flag == "0" || flag == "false") {
            builder_.add_cell(column_, "FALSE");
        } else {
            // A value that is neither true nor false is shown as stored, not refused.
            builder_.add_cell(column_, value_);
        }
    }

    void add_number() {
        const std::string_view digits = trimmed(value_);
        if (digits.empty()) {
            // Programs that write formulas without computing them (openpyxl, for one) leave the result out,
            // and a rule would silently lose its name.
            if (has_formula_ && column_ < 2) {
                // Only columns A and B raise this error; in later columns a formula without a
                // value is left out like an empty cell.
                throw ReadError(ReadFault::formula_without_value, {reference()});
            }
            return;
        }
        double number = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // from_chars stops at the first character it can't use, so the end pointer is compared
        // too: "1.5abc" would otherwise pass as 1.5.
        if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
            throw ReadError(ReadFault::bad_number, {reference(), std::string(digits)});
        }
        // The date system matters here because a date is stored as a day count, and the same count
        // means different days under the 1900 and 1904 systems.
        builder_.add_cell(column_, context_.formats.of_style(style_).show(number, context_.date1904));
    }

    // Column index 1 in row 7 gives "B7".
    std::string reference() const { return column_letters(column_) + std::to_string(row_); }

    static constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

    const WorksheetContext& context_;
    SheetBuilder builder_;
    bool in_sheet_data_ = false;
    std::size_t row_ = 0;
    std::size_t column_ = kNoColumn;
    CellType type_ = CellType::number;
    std::size_t style_ = 0;
    std::string value_;
    std::string inline_text_;
    bool capturing_ = false;
    bool in_inline_ = false;
    bool has_formula_ = false;
    int phonetic_depth_ = 0;
};

}  // namespace

Sheet read_worksheet(const ZipArchive& archive, const std::string& part, SharedStrings shared_strings,
                     const WorksheetContext& context) {
    ZipEntry entry = archive.open(part, kPartLimitBytes);
    // Takes the strings by move, so the parameter must not be used after this line.
    WorksheetHandler handler(std::move(shared_strings), context);
    parse_xml(entry, handler);
    return handler.finish();
}

}  // namespace spreadsheet
