#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace spreadsheet {

class SheetBuilder;

// Which characters separate the fields of a record.
enum class Separators {
    // A .csv: a comma or a semicolon, whichever the first record shows (delimited_records.cpp says how).
    comma_or_semicolon,
    // A .tsv or .txt: a tab.
    tab,
};

// Splits UTF-8 text into records and fields the way Excel opens a .csv or a tab-separated .txt (RFC 4180
// quoting), and hands the fields to a SheetBuilder, a record to a row. The text may arrive in pieces cut
// anywhere. Bad text (an unclosed quote, a field past Excel's cell length, a NUL byte) is a ReadError
// that names the line.
class DelimitedRecords {
public:
    DelimitedRecords(Separators separators, SheetBuilder& builder);

    void feed(std::string_view text);
    // Ends the last record, which need not end in a line break.
    void finish();

private:
    enum class State { field_start, unquoted, quoted, quote_in_quoted };

    // Looks for the end of the first record in `text`, counting candidate separators on the way; true once
    // the separator is decided.
    bool scan_first_record(std::string_view text);
    void decide_separator();
    void parse(std::string_view text);
    // Adds text to the field being read, which must stay within a cell's length.
    void append(std::string_view text);
    void end_field();
    void end_record();

    SheetBuilder& builder_;
    bool separator_known_;
    char separator_;
    // Until the separator is decided: the text held back, and where the first-record scan stands.
    std::string held_;
    State scan_state_ = State::field_start;
    bool first_record_begun_ = false;
    std::size_t commas_ = 0;
    std::size_t semicolons_ = 0;

    State state_ = State::field_start;
    std::string field_;
    std::size_t field_characters_ = 0;
    std::size_t column_ = 0;
    // The line being read, from 1, and the line where the open quoted field began.
    std::size_t line_ = 1;
    std::size_t quote_line_ = 0;
    // A CR ended a line; an LF right after it belongs to the same line break.
    bool after_cr_ = false;
};

}  // namespace spreadsheet
