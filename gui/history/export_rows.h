#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gui/history/item_table.h"
#include "gui/history/table_export.h"

// The rows a past run is exported as: A 原名称, B 新名称, C 结果, D 原因, without a header row, so that
// the first two columns read as the rules of the Workbook page that would do the run again.
namespace history {

// A name as a cell holds it: the name itself, except that bytes which are not UTF-8 (kept byte for byte on
// disk) become U+FFFD, since a table file holds text.
std::string cell_text(std::string_view name);

std::vector<TableRow> export_rows(const ItemTable& table, const HistoryWords& words = {});

}  // namespace history
