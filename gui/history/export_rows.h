#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gui/history/item_table.h"
#include "spreadsheet/writing/text_table.h"

// The rows a past run is exported as: A 原名称, B 新名称, C 结果, D 原因, without a header row, so that
// the first two columns read as the rules of the Workbook page that would do the run again.
namespace history {

// Names are given byte for byte: a CSV file keeps them so, and the xlsx writer puts U+FFFD in place of
// bytes that are not UTF-8, which a cell cannot hold, and counts the rows it did that in.
spreadsheet::TextTable export_rows(const ItemTable& table, const HistoryWords& words = {});

}  // namespace history
