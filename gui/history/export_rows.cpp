#include "gui/history/export_rows.h"

#include "engine/text/unicode_text.h"

namespace history {

std::string cell_text(std::string_view name) {
    std::string cell;
    cell.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const char32_t c = engine::text::next_code_point(name, i);
        engine::text::append_utf8(cell, c >= 0xDC80 && c <= 0xDCFF ? 0xFFFD : c);
    }
    return cell;
}

std::vector<TableRow> export_rows(const ItemTable& table, const HistoryWords& words) {
    std::vector<TableRow> rows;
    rows.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        rows.push_back({cell_text(table.old_name(i)), cell_text(table.new_name(i)), result_text(table.result(i), words),
                        std::string(table.reason(i))});
    }
    return rows;
}

}  // namespace history
