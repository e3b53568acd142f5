#include "text_files/delimited_records.h"

#include <algorithm>

#include "sheet_builder.h"
#include "spreadsheet/workbook_reader.h"
#include "text_limits.h"

namespace spreadsheet {

namespace {

bool is_line_break(char c) { return c == '\n' || c == '\r'; }

std::size_t character_count(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

[[noreturn]] void throw_nul(std::size_t line) { throw ReadError(ReadFault::nul_in_line, {std::to_string(line)}); }

}  // namespace

DelimitedRecords::DelimitedRecords(Separators separators, SheetBuilder& builder)
    : builder_(builder),
      separator_known_(separators == Separators::tab),
      separator_(separators == Separators::tab ? '\t' : ',') {
    builder_.begin_row();
}

void DelimitedRecords::feed(std::string_view text) {
    if (separator_known_) {
        parse(text);
        return;
    }
    if (!scan_first_record(text)) {
        held_.append(text);
        return;
    }
    decide_separator();
    parse(held_);
    held_.clear();
    held_.shrink_to_fit();
    parse(text);
}

void DelimitedRecords::finish() {
    if (!separator_known_) {
        decide_separator();
        parse(held_);
        held_.clear();
    }
    if (state_ == State::quoted) {
        throw ReadError(ReadFault::unclosed_quote, {std::to_string(quote_line_)});
    }
    if (state_ != State::field_start || column_ > 0) {
        end_field();
        end_record();
    }
}

// Excel itself does not guess: it splits at the list separator of the computer's region settings, a
// comma in China and a semicolon in much of Europe, and quotes only the fields that hold that separator.
// A file may come from either, so the first record that is not blank decides: the candidate it holds more often outside
// quotes is the separator, a comma on a tie or when it holds neither (a record of one field). Names rarely
// hold either character, while every record of a table of two or more columns holds its separator, so a
// name with the other character in it does not outvote it unless the first record holds nothing else.
bool DelimitedRecords::scan_first_record(std::string_view text) {
    for (const char c : text) {
        // Blank lines before the first record say nothing about the separator.
        if (!is_line_break(c)) first_record_begun_ = true;
        switch (scan_state_) {
            case State::quoted:
                if (c == '"') scan_state_ = State::quote_in_quoted;
                continue;
            // A doubled quote inside quotes, or a quote opening a field: inside quotes from here on.
            case State::quote_in_quoted:
            case State::field_start:
                if (c == '"') {
                    scan_state_ = State::quoted;
                    continue;
                }
                break;
            case State::unquoted: break;
        }
        if (is_line_break(c)) {
            if (first_record_begun_) return true;
            continue;
        }
        if (c == ',' || c == ';') {
            ++(c == ',' ? commas_ : semicolons_);
            scan_state_ = State::field_start;
        } else {
            scan_state_ = State::unquoted;
        }
    }
    return false;
}

void DelimitedRecords::decide_separator() {
    separator_ = semicolons_ > commas_ ? ';' : ',';
    separator_known_ = true;
}

void DelimitedRecords::parse(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    // Runs of plain characters are appended at once; the loop steps one character at a time only where one
    // means something.
    const auto run_end = [end](const char* from, char stop) {
        while (from < end && *from != stop && !is_line_break(*from) && *from != '\0') ++from;
        return from;
    };
    while (at < end) {
        const char c = *at;
        if (c == '\0') throw_nul(line_);
        const bool lf_of_crlf = c == '\n' && after_cr_;
        after_cr_ = c == '\r';
        if (is_line_break(c) && !lf_of_crlf) ++line_;
        switch (state_) {
            case State::quoted: {
                if (c == '"') {
                    state_ = State::quote_in_quoted;
                    ++at;
                    continue;
                }
                const char* const stop = is_line_break(c) ? at + 1 : run_end(at + 1, '"');
                append({at, static_cast<std::size_t>(stop - at)});
                at = stop;
                continue;
            }
            case State::quote_in_quoted:
                if (c == '"') {
                    // A doubled quote stands for one.
                    append("\"");
                    state_ = State::quoted;
                    ++at;
                    continue;
                }
                // The quote closed the field; Excel keeps what follows it up to the separator as text.
                state_ = State::unquoted;
                [[fallthrough]];
            case State::field_start:
                if (c == '"' && state_ == State::field_start) {
                    state_ = State::quoted;
                    quote_line_ = line_;
                    ++at;
                    continue;
                }
                state_ = State::unquoted;
                [[fallthrough]];
            case State::unquoted: {
                if (c == separator_) {
                    end_field();
                } else if (is_line_break(c)) {
                    // The LF of a CR LF: the CR ended the record already.
                    if (!lf_of_crlf) {
                        end_field();
                        end_record();
                    } else {
                        state_ = State::field_start;
                    }
                } else {
                    const char* const stop = run_end(at + 1, separator_);
                    append({at, static_cast<std::size_t>(stop - at)});
                    at = stop;
                    continue;
                }
                ++at;
                continue;
            }
        }
    }
}

void DelimitedRecords::append(std::string_view text) {
    field_.append(text);
    field_characters_ += character_count(text);
    if (field_characters_ <= kMaxCellCharacters) return;
    if (state_ == State::quoted || state_ == State::quote_in_quoted) {
        throw ReadError(ReadFault::quoted_text_too_long,
                        {std::to_string(quote_line_), std::to_string(kMaxCellCharacters)});
    }
    throw_text_too_long();
}

void DelimitedRecords::end_field() {
    builder_.add_cell(column_, field_);
    field_.clear();
    field_characters_ = 0;
    ++column_;
    state_ = State::field_start;
}

void DelimitedRecords::end_record() {
    builder_.end_row();
    column_ = 0;
}

}  // namespace spreadsheet
