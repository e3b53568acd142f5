#include "spreadsheet/xlsx/number_format.h"

#include <cctype>

namespace workbook {

namespace {

// Built-in ids that Office leaves undeclared. 27-36 and 50-58 are the East Asian date formats that a
// Chinese Excel writes for "2024年1月2日" and the like.
DateKind built_in_date_kind(int id) {
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 35) || (id >= 45 && id <= 47) || id == 55 || id == 56) {
        return DateKind::time_only;
    }
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 31) || id == 36 || (id >= 50 && id <= 58)) {
        return DateKind::date;
    }
    return DateKind::none;
}

bool starts_with_ignoring_case(std::string_view text, std::size_t at, std::string_view word) {
    if (at + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) !=
            std::tolower(static_cast<unsigned char>(word[i]))) {
            return false;
        }
    }
    return true;
}

// "[h]", "[mm]", "[ss]": elapsed time; every other bracket is a colour, locale or condition.
bool is_elapsed_time(std::string_view inside) {
    if (inside.empty()) return false;
    const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(inside.front())));
    if (first != 'h' && first != 'm' && first != 's') return false;
    for (char c : inside) {
        if (std::tolower(static_cast<unsigned char>(c)) != first) return false;
    }
    return true;
}

}  // namespace

DateKind date_kind_of_format(int format_id, std::string_view code) {
    if (code.empty()) return built_in_date_kind(format_id);
    bool has_date = false;
    bool has_time = false;
    bool has_month_or_minute = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == ';') break;  // only the section for positive numbers decides
        if (c == '"') {
            const std::size_t close = code.find('"', i + 1);
            if (close == std::string_view::npos) break;
            i = close;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (c == '[') {
            const std::size_t close = code.find(']', i + 1);
            if (close == std::string_view::npos) break;
            if (is_elapsed_time(code.substr(i + 1, close - i - 1))) has_time = true;
            i = close;
        } else if (starts_with_ignoring_case(code, i, "general")) {
            i += 6;
        } else if (starts_with_ignoring_case(code, i, "am/pm")) {
            has_time = true;
            i += 4;
        } else if (starts_with_ignoring_case(code, i, "a/p")) {
            has_time = true;
            i += 2;
        } else {
            switch (std::tolower(static_cast<unsigned char>(c))) {
                case 'y':
                case 'd': has_date = true; break;
                case 'h':
                case 's': has_time = true; break;
                case 'm': has_month_or_minute = true; break;
                default: break;
            }
        }
    }
    // "m" is a minute next to hours or seconds and a month otherwise.
    if (has_date || (has_month_or_minute && !has_time)) return DateKind::date;
    if (has_time) return DateKind::time_only;
    return DateKind::none;
}

}  // namespace workbook
