/*
 * Reads a number format, given as a code or as a built-in id, and shows values with it.
 * NumberFormat::of finds the code, parse cuts it at its semicolons, and each piece is turned into
 * tokens and then settled, since the meaning of a comma, an "m" or a point depends on what stands
 * around it. show then picks the section by the value's sign and hands it to the number or date
 * code. A condition or a fraction is thrown as Unsupported and caught in parse, which gives up the
 * whole code and falls back to General.
 */
#include "number_format.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "cell_text.h"
#include "decimal_text.h"

namespace spreadsheet {

namespace {

// The built-in formats as ECMA-376 lists them, with the Chinese (zh-CN) forms of the ones it leaves to
// the language: the currency formats 5-8 and 41-44 and the East Asian dates and times 27-36 and 50-58.
std::string_view built_in_code(int id) {
    // Ids without a case give an empty string, which NumberFormat::of turns into a default
    // NumberFormat; 14 and 22 are among them but are taken out before the lookup.
    switch (id) {
        case 1: return "0";
        case 2: return "0.00";
        case 3: return "#,##0";
        case 4: return "#,##0.00";
        case 5: return "\"¥\"#,##0;\"¥\"\\-#,##0";
        case 6: return "\"¥\"#,##0;[Red]\"¥\"\\-#,##0";
        case 7: return "\"¥\"#,##0.00;\"¥\"\\-#,##0.00";
        case 8: return "\"¥\"#,##0.00;[Red]\"¥\"\\-#,##0.00";
        case 9: return "0%";
        case 10: return "0.00%";
        case 11: return "0.00E+00";
        case 12: return "# ?/?";
        case 13: return "# ?\?/??";
        case 15: return "d-mmm-yy";
        case 16: return "d-mmm";
        case 17: return "mmm-yy";
        case 18: return "h:mm AM/PM";
        case 19: return "h:mm:ss AM/PM";
        case 20: return "h:mm";
        case 21: return "h:mm:ss";
        case 27:
        case 36:
        case 50:
        case 52:
        case 57: return "yyyy\"年\"m\"月\"";
        case 28:
        case 29:
        case 51:
        case 53:
        case 54:
        case 58: return "m\"月\"d\"日\"";
        case 30: return "m-d-yy";
        case 31: return "yyyy\"年\"m\"月\"d\"日\"";
        case 32: return "h\"时\"mm\"分\"";
        case 33: return "h\"时\"mm\"分\"ss\"秒\"";
        case 34:
        case 55: return "上午/下午h\"时\"mm\"分\"";
        case 35:
        case 56: return "上午/下午h\"时\"mm\"分\"ss\"秒\"";
        case 37: return "#,##0 ;(#,##0)";
        case 38: return "#,##0 ;[Red](#,##0)";
        case 39: return "#,##0.00;(#,##0.00)";
        case 40: return "#,##0.00;[Red](#,##0.00)";
        case 41: return "_ * #,##0_ ;_ * \\-#,##0_ ;_ * \"-\"_ ;_ @_ ";
        case 42: return "_ \"¥\"* #,##0_ ;_ \"¥\"* \\-#,##0_ ;_ \"¥\"* \"-\"_ ;_ @_ ";
        case 43: return "_ * #,##0.00_ ;_ * \\-#,##0.00_ ;_ * \"-\"??_ ;_ @_ ";
        case 44: return "_ \"¥\"* #,##0.00_ ;_ \"¥\"* \\-#,##0.00_ ;_ \"¥\"* \"-\"??_ ;_ @_ ";
        case 45: return "mm:ss";
        case 46: return "[h]:mm:ss";
        case 47: return "mmss.0";
        case 48: return "##0.0E+0";
        default: return "";
    }
}

// Excel's built-in short date and date-time, shown in the user's regional style.
bool is_regional_date(int id) { return id == 14 || id == 22; }

bool starts_with_ignoring_case(std::string_view text, std::size_t at, std::string_view word) {
    if (at + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // The casts matter because tolower is undefined for a negative char, which the bytes of
        // UTF-8 text such as "年" are where char is signed.
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != std::tolower(static_cast<unsigned char>(word[i])))
            return false;
    }
    return true;
}

std::size_t utf8_length_at(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The position must lie inside the text. A continuation byte counts as one, and a character
    // cut off by the end of the text is clipped to what is there, so callers move forward and stay
    // in range.
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size() - at);
}

std::size_t run_length(std::string_view text, std::size_t at) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
    std::size_t end = at;
    while (end < text.size() && std::tolower(static_cast<unsigned char>(text[end])) == c) ++end;
    return end - at;
}

// What stops the parse of a format: the format then shows numbers as General.
struct Unsupported {};

constexpr int kMostSecondDigits = 3;

// A comma is a token of its own until the number part decides what it does (settle_number_section).
constexpr int kUndecidedComma = -1;

void add_literal(FormatSection& section, std::string_view text) {
    // Neighbouring pieces of text become one token, but nothing is joined to an undecided comma:
    // if that comma later proves to group or scale, its token is removed and the joined text would
    // go with it.
    if (!section.tokens.empty() && section.tokens.back().kind == TokenKind::literal &&
        section.tokens.back().count != kUndecidedComma) {
        section.tokens.back().text.append(text);
    } else {
        section.tokens.push_back({TokenKind::literal, std::string(text)});
    }
}

// "[h]", "[mm]", "[ss]" elapsed time; "[$¥-804]" a currency symbol; "[$-804]" a locale, "[Red]" a colour,
// "[DBNum1]" a numeral system, which change no digit here; "[>100]" a condition, not followed.
void add_bracket(FormatSection& section, std::string_view inside) {
    if (!inside.empty()) {
        const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(inside.front())));
        // True when one letter is repeated and nothing else follows, in either case. It tells
        // "[mm]" from "[Magenta]", which must not start an elapsed time.
        const bool uniform = inside.find_first_not_of(std::string{first, static_cast<char>(std::toupper(first))}) ==
                             std::string_view::npos;
        if (uniform && (first == 'h' || first == 'm' || first == 's')) {
            const TokenKind kind = first == 'h'   ? TokenKind::elapsed_hours
                                   : first == 'm' ? TokenKind::elapsed_minutes
                                                  : TokenKind::elapsed_seconds;
            section.tokens.push_back({kind, "", static_cast<int>(inside.size())});
            section.is_date = true;
            return;
        }
        if (first == '$') {
            add_literal(section, inside.substr(1, inside.find('-') == std::string_view::npos ? inside.npos
                                                                                             : inside.find('-') - 1));
            return;
        }
        // A condition would decide which section applies, a choice that show makes by sign and
        // zero alone, so the whole format is given up.
        if (first == '<' || first == '>' || first == '=') throw Unsupported{};
    }
}

// Tokens of one section, as written; number_format's commas and the meaning of "m" are settled afterwards.
FormatSection tokenize(std::string_view code) {
    FormatSection section;
    // Each branch moves i past what it has read, and their order matters: "E+" has to be tried as
    // an exponent before "e" can be a year, and "AM/PM" has to be taken whole, or its "M" would be
    // read as a month.
    for (std::size_t i = 0; i < code.size();) {
        const char c = code[i];
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '"') {
            const std::size_t close = code.find('"', i + 1);
            const std::size_t end = close == std::string_view::npos ? code.size() : close;
            add_literal(section, code.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '\\' && i + 1 < code.size()) {
            const std::size_t length = utf8_length_at(code, i + 1);
            add_literal(section, code.substr(i + 1, length));
            i += 1 + length;
        } else if ((c == '_' || c == '*') && i + 1 < code.size()) {
            // Padding the width of a character, and filling the cell: layout, not text.
            i += 1 + utf8_length_at(code, i + 1);
        } else if (c == '[') {
            const std::size_t close = code.find(']', i + 1);
            if (close == std::string_view::npos) throw Unsupported{};
            add_bracket(section, code.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (starts_with_ignoring_case(code, i, "general")) {
            section.tokens.push_back({TokenKind::general, ""});
            i += 7;
        } else if (c == '0' || c == '#' || c == '?') {
            section.tokens.push_back({TokenKind::digit, std::string(1, c)});
            ++i;
        } else if (c == '.') {
            section.tokens.push_back({TokenKind::decimal_point, "."});
            ++i;
        } else if (c == ',') {
            // The count marks the comma as undecided: in "#,##0" it groups, in "0.0,," it scales
            // and in "d, yyyy" it is text, which is known only once the whole section is read.
            section.tokens.push_back({TokenKind::literal, ",", kUndecidedComma});
            ++i;
        } else if (c == '%') {
            section.tokens.push_back({TokenKind::percent, "%"});
            ++i;
        } else if (lower == 'e' && i + 1 < code.size() && (code[i + 1] == '+' || code[i + 1] == '-')) {
            section.tokens.push_back({TokenKind::exponent, std::string(1, code[i + 1])});
            i += 2;
        } else if (starts_with_ignoring_case(code, i, "am/pm") || starts_with_ignoring_case(code, i, "a/p")) {
            const std::size_t length = starts_with_ignoring_case(code, i, "am/pm") ? 5 : 3;
            section.tokens.push_back({TokenKind::am_pm, std::string(code.substr(i, length))});
            section.is_date = true;
            i += length;
        } else if (code.substr(i).starts_with("上午/下午")) {
            section.tokens.push_back({TokenKind::am_pm, "上午/下午"});
            section.is_date = true;
            i += std::string_view("上午/下午").size();
        } else if (lower == 'y' || lower == 'm' || lower == 'd' || lower == 'h' || lower == 's' || lower == 'e' ||
                   (lower == 'a' && run_length(code, i) >= 3)) {
            const std::size_t length = run_length(code, i);
            const TokenKind kind = lower == 'y' || lower == 'e' ? TokenKind::year
                                   : lower == 'm'               ? TokenKind::month
                                   : lower == 'd'               ? TokenKind::day
                                   : lower == 'h'               ? TokenKind::hour
                                   : lower == 's'               ? TokenKind::second
                                                                : TokenKind::weekday_cjk;
            section.tokens.push_back({kind, "", static_cast<int>(std::min<std::size_t>(length, 5))});
            // An "e" asks for a four-digit year however often it is written; its run length of 1
            // would give two digits.
            if (lower == 'e') section.tokens.back().count = 4;
            section.is_date = true;
            i += length;
        } else if (c == '@') {
            // A number section has no text to place.
            ++i;
        } else {
            const std::size_t length = utf8_length_at(code, i);
            add_literal(section, code.substr(i, length));
            i += length;
        }
    }
    return section;
}

// "m" is a minute right after an hour or right before a second, and a month otherwise; "." and zeros
// after a second are its fraction.
void settle_date_section(FormatSection& section) {
    // Works from left to right into a new list, so an "m" is judged by the settled tokens before
    // it and the raw ones after it. Literals are skipped both ways: in "h:mm" the colon does not
    // hide the hour, and in "mm:ss" the second after it decides.
    auto& tokens = section.tokens;
    std::vector<FormatToken> settled;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        FormatToken token = tokens[i];
        if (token.kind == TokenKind::month && token.count <= 2) {
            const auto previous = std::find_if(settled.rbegin(), settled.rend(),
                                               [](const FormatToken& t) { return t.kind != TokenKind::literal; });
            const auto next = std::find_if(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1, tokens.end(),
                                           [](const FormatToken& t) { return t.kind != TokenKind::literal; });
            if ((previous != settled.rend() &&
                 (previous->kind == TokenKind::hour || previous->kind == TokenKind::elapsed_hours)) ||
                (next != tokens.end() &&
                 (next->kind == TokenKind::second || next->kind == TokenKind::elapsed_seconds))) {
                token.kind = TokenKind::minute;
            }
        }
        // Only a point directly after the seconds counts. "mmss.0" ends as minute, second and a
        // fraction of one digit. The zeros are consumed here, and a fourth one in "ss.0000" is
        // left over and becomes text.
        if (token.kind == TokenKind::decimal_point && !settled.empty() &&
            (settled.back().kind == TokenKind::second || settled.back().kind == TokenKind::elapsed_seconds)) {
            int zeros = 0;
            // Excel shows at most thousandths of a second.
            while (zeros < kMostSecondDigits && i + 1 < tokens.size() && tokens[i + 1].kind == TokenKind::digit &&
                   tokens[i + 1].text == "0") {
                ++zeros;
                ++i;
            }
            if (zeros > 0) {
                settled.push_back({TokenKind::second_fraction, "", zeros});
                continue;
            }
        }
        // show_date_section writes nothing for these kinds, so a point or digit left in a date, as
        // in "d.m.yyyy", has to become text to be seen.
        if (token.kind == TokenKind::decimal_point || token.kind == TokenKind::digit) {
            token.kind = TokenKind::literal;
        }
        // Commas group nothing in a date, so the undecided mark is cleared and "mmm d, yyyy" keeps
        // its comma.
        if (token.kind == TokenKind::literal) token.count = 0;
        settled.push_back(std::move(token));
    }
    tokens = std::move(settled);
}

// A comma between digit placeholders of the integer part groups the digits; commas right after the last
// digit placeholder scale the number; any other comma is text.
void settle_number_section(FormatSection& section) {
    auto& tokens = section.tokens;
    // The token count stands for "none" in all three. An absent point then lies after every comma,
    // which is what the test for grouping needs.
    std::size_t last_digit = tokens.size();
    std::size_t first_digit = tokens.size();
    std::size_t point = tokens.size();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const TokenKind kind = tokens[i].kind;
        if (kind == TokenKind::digit) {
            if (first_digit == tokens.size()) first_digit = i;
            if (point == tokens.size() || i > point) last_digit = i;
        }
        if (kind == TokenKind::decimal_point && point == tokens.size()) point = i;
        if (kind == TokenKind::exponent) break;
    }
    // A slash between digit placeholders makes a fraction ("# ?/?"), which is not followed.
    for (std::size_t i = first_digit; i < last_digit && last_digit < tokens.size(); ++i) {
        if (tokens[i].kind == TokenKind::literal && tokens[i].text.find('/') != std::string::npos) throw Unsupported{};
    }
    std::vector<FormatToken> settled;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        FormatToken token = tokens[i];
        if (token.kind == TokenKind::literal && token.count == kUndecidedComma) {
            // Only an unbroken run of commas after the last digit scales: "0.0,," gets a scale of
            // 2 and shows 12345678 as 12.3, while in "0 ," the space breaks the run and the comma
            // is text.
            const bool after_last =
                last_digit < tokens.size() && i > last_digit &&
                std::all_of(tokens.begin() + static_cast<std::ptrdiff_t>(last_digit) + 1,
                            tokens.begin() + static_cast<std::ptrdiff_t>(i), [](const FormatToken& t) {
                                return t.kind == TokenKind::literal && t.count == kUndecidedComma;
                            });
            if (after_last) {
                ++section.thousands_scale;
                continue;
            }
            // The comma itself is dropped, since fill_integer places commas by the digits and not
            // where the code has them: "0,0" shows 1234567 as 1,234,567.
            if (first_digit < i && i < last_digit && i < point) {
                section.grouped = true;
                continue;
            }
            token.count = 0;
        }
        if (token.kind == TokenKind::literal && !settled.empty() && settled.back().kind == TokenKind::literal) {
            settled.back().text += token.text;
            continue;
        }
        settled.push_back(std::move(token));
    }
    tokens = std::move(settled);
}

std::vector<std::string_view> split_sections(std::string_view code) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') {
            const std::size_t close = code.find('"', i + 1);
            i = close == std::string_view::npos ? code.size() : close;
        } else if (c == '\\' || c == '_' || c == '*') {
            // One byte is enough even before a longer UTF-8 character: its remaining bytes are all
            // 0x80 or above and match none of the marks tested here.
            ++i;
        } else if (c == '[') {
            const std::size_t close = code.find(']', i + 1);
            i = close == std::string_view::npos ? code.size() : close;
        } else if (c == ';') {
            sections.push_back(code.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last piece is added even when empty. ";;;" gives four empty pieces, of which parse keeps
    // three as sections without tokens, and numbers then show as nothing.
    sections.push_back(code.substr(start));
    return sections;
}

bool is_text_section(std::string_view code) {
    // Quotes and escapes are skipped as in split_sections, so that a quoted "@" stays ordinary
    // text and its section still shows numbers.
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '"') {
            const std::size_t close = code.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            i = close;
        } else if (code[i] == '\\' || code[i] == '_' || code[i] == '*') {
            ++i;
        } else if (code[i] == '@') {
            return true;
        }
    }
    return false;
}

}  // namespace

NumberFormat NumberFormat::of(int id, std::string_view code) {
    // A code, when there is one, decides alone; the id is looked up only for an empty code.
    if (code.empty()) {
        if (is_regional_date(id)) {
            NumberFormat format;
            format.mode_ = Mode::iso_date;
            return format;
        }
        code = built_in_code(id);
        if (code.empty()) return NumberFormat();
    }
    return parse(code);
}

NumberFormat NumberFormat::parse(std::string_view code) {
    NumberFormat format;
    try {
        // A skipped section leaves no gap: "0;@" ends up with one section, so a negative number
        // gets its minus sign from show.
        for (const std::string_view part : split_sections(code)) {
            // The text section (the fourth, or one with "@") formats text cells, which show as they are.
            if (format.sections_.size() == 3 || is_text_section(part)) continue;
            FormatSection section = tokenize(part);
            if (section.is_date) {
                settle_date_section(section);
            } else {
                settle_number_section(section);
            }
            format.sections_.push_back(std::move(section));
        }
    } catch (const Unsupported&) {
        // One unsupported section drops those already read too, so "0;[>100]0" shows every number
        // as General.
        return NumberFormat();
    }
    // A lone General needs no section, and a code with nothing but text sections, such as "@",
    // leaves none to show. Mode::sections therefore means that sections_ holds at least one, which
    // show relies on when it takes the first.
    const bool only_general =
        format.sections_.empty() || (format.sections_.size() == 1 && format.sections_[0].tokens.size() == 1 &&
                                     format.sections_[0].tokens[0].kind == TokenKind::general);
    if (!only_general) format.mode_ = Mode::sections;
    return format;
}

std::string NumberFormat::show(double value, bool date1904) const {
    switch (mode_) {
        case Mode::general: return general_text(value);
        case Mode::iso_date: {
            auto date = serial_date_text(value, date1904);
            return date ? *date : general_text(value);
        }
        case Mode::sections: break;
    }
    const bool negative = value < 0;
    const std::size_t count = sections_.size();
    // Zero has its own section only from three up; with two it goes to the first. For "0;(0);-"
    // the value 5 shows as 5, -5 as (5) and 0 as "-".
    const FormatSection& section = count >= 3 && value == 0 ? sections_[2]
                                   : count >= 2 && negative ? sections_[1]
                                                            : sections_[0];
    if (section.is_date) {
        // Excel shows a date only for a serial it can place; a negative one it fills with "#".
        if (auto date = show_date_section(section, value, date1904)) return *date;
        return general_text(value);
    }
    // Alone, the section shows negative numbers too, behind a minus sign; a section for negatives brings
    // its own signs.
    const std::string text = show_number_section(section, negative ? -value : value);
    // The section has worked on the magnitude: -1234 in "#,##0" was passed as 1234, and the minus
    // sign goes in front of the finished "1,234".
    return negative && count == 1 ? "-" + text : text;
}

}  // namespace spreadsheet
