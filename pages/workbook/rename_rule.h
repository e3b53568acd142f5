#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace workbook {

// One row of a rename workbook: the current name (column A) and the wanted name (column B), as the reader
// gave them, untrimmed. The texts belong to the loaded sheet, which keeps each once however many rows
// show it.
struct RenameRule {
    std::string_view original;
    std::string_view new_name;
};

// The cells of one preview row, and why the row failed (shown as the status cell's tooltip; empty unless
// it failed).
struct RuleRow {
    std::string original;
    std::string new_name;
    std::string status;
    std::string reason;
};

// New cells for the preview row at position `idx`, which belongs to rule `idx`.
struct RowRewrite {
    std::size_t idx;
    RuleRow cells;
};

inline constexpr const char* status_pending = "等待中";
inline constexpr const char* status_success = "成功";
inline constexpr const char* status_failed = "失败";
inline constexpr const char* status_not_found = "未找到";

}  // namespace workbook
