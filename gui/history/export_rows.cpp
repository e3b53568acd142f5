/*
 * Turns a run's item table into rows of text, one per item in table order, with the result put
 * into words.
 */
#include "gui/history/export_rows.h"

namespace history {

spreadsheet::TextTable export_rows(const ItemTable& table, const HistoryWords& words) {
    spreadsheet::TextTable rows;
    rows.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        rows.push_back({std::string(table.old_name(i)), std::string(table.new_name(i)),
                        result_text(table.result(i), words), std::string(table.reason(i))});
    }
    return rows;
}

}  // namespace history
