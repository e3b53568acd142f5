#pragma once

#include <string>
#include <utility>
#include <vector>

#include "spreadsheet/workbook_reader.h"

// A sheet's rows as the texts they show, for comparing a whole sheet at once.
inline std::vector<std::pair<std::string, std::string>> text_rows(const spreadsheet::Sheet& sheet) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (std::size_t i = 0; i < sheet.rows.size(); ++i) {
        const auto [first, second] = sheet.row(i);
        rows.emplace_back(first, second);
    }
    return rows;
}
