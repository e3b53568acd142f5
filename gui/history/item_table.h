#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/copies/copy_record.h"
#include "engine/journal/journal_items.h"
#include "gui/history/history_words.h"

// The items of one past run as the table shows them: old name, new name, result and reason, kept back to
// back in one block, so that a run of 300,000 items costs a few allocations rather than a million.
namespace history {

enum class ItemResult : std::uint8_t {
    renamed,
    failed,
    not_moved,
    unsettled,
    copied,
};

// "成功", "失败", "未改动", "未完成" or "已复制".
std::string result_text(ItemResult result, const HistoryWords& words = {});

class ItemTable {
public:
    void reserve(std::size_t rows, std::size_t text_bytes);
    void add(std::string_view old_name, std::string_view new_name, ItemResult result, std::string_view reason);

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    std::string_view old_name(std::size_t i) const { return piece(i, 0, rows_[i].old_size); }
    std::string_view new_name(std::size_t i) const { return piece(i, rows_[i].old_size, rows_[i].new_size); }
    std::string_view reason(std::size_t i) const {
        return piece(i, std::size_t{rows_[i].old_size} + rows_[i].new_size, rows_[i].reason_size);
    }
    ItemResult result(std::size_t i) const { return rows_[i].result; }

private:
    struct Row {
        std::uint64_t at;
        std::uint32_t old_size;
        std::uint32_t new_size;
        std::uint32_t reason_size;
        ItemResult result;
    };
    std::string_view piece(std::size_t i, std::size_t offset, std::size_t size) const {
        return std::string_view(text_).substr(rows_[i].at + offset, size);
    }

    std::string text_;
    std::vector<Row> rows_;
};

// The items of an in-place run, worded by the engine's outcome texts.
ItemTable table_of(const engine::JournalItems& items, const HistoryWords& words = {});
// The pairs of a copy pass.
ItemTable table_of(const engine::CopyRecord& record);

}  // namespace history
