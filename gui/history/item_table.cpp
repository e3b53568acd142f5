/*
 * Turns what a journal or a copy record tells of a run's items into one table: a single string of
 * text plus a row of offsets and sizes per item. Both builders add up the names first, reserve,
 * then add the items in their order, so table row i is item i of the run. Reasons are stored in
 * the words given when the table is built, while a result is stored as a value and worded only
 * when result_text is asked.
 */
#include "gui/history/item_table.h"

#include "engine/rename/outcome_text.h"

namespace history {
namespace {

// table_of asks this only for outcomes other than `failed`. A value outside the enumerators counts
// as unsettled, so it is not shown as a success.
ItemResult result_of(engine::ItemOutcome outcome) {
    switch (outcome) {
        case engine::ItemOutcome::renamed: return ItemResult::renamed;
        case engine::ItemOutcome::failed: return ItemResult::failed;
        case engine::ItemOutcome::not_moved: return ItemResult::not_moved;
        case engine::ItemOutcome::unsettled: return ItemResult::unsettled;
    }
    return ItemResult::unsettled;
}

// What is said of an item that did not fail and yet has no new name.
std::string_view note_of(engine::ItemOutcome outcome, const HistoryWords& words) {
    switch (outcome) {
        case engine::ItemOutcome::not_moved: return words.not_moved_note;
        case engine::ItemOutcome::unsettled: return words.unsettled_note;
        case engine::ItemOutcome::renamed:
        case engine::ItemOutcome::failed: break;
    }
    return {};
}

}  // namespace

std::string result_text(ItemResult result, const HistoryWords& words) {
    switch (result) {
        case ItemResult::renamed: return words.renamed;
        case ItemResult::failed: return words.failed;
        case ItemResult::not_moved: return words.not_moved;
        case ItemResult::unsettled: return words.unsettled;
        case ItemResult::copied: return words.copied;
    }
    return {};
}

void ItemTable::reserve(std::size_t rows, std::size_t text_bytes) {
    rows_.reserve(rows);
    text_.reserve(text_bytes);
}

// Sizes are counted in bytes, not characters. The texts must not be views into this same table:
// the first append may move the block and leave the later ones dangling.
void ItemTable::add(std::string_view old_name, std::string_view new_name, ItemResult result, std::string_view reason) {
    // The row goes in before the text, because text_.size() is where this row's text will start.
    // Adding "a.txt", "b.txt" and no reason to an empty table gives at 0 with sizes 5, 5 and 0,
    // and the next row starts at 10.
    rows_.push_back({text_.size(), static_cast<std::uint32_t>(old_name.size()),
                     static_cast<std::uint32_t>(new_name.size()), static_cast<std::uint32_t>(reason.size()), result});
    text_.append(old_name).append(new_name).append(reason);
}

ItemTable table_of(const engine::JournalItems& items, const HistoryWords& words) {
    ItemTable table;
    std::size_t bytes = 0;
    // Reasons are not in this sum, as they are worded only in the loop below; a run with failures
    // or notes may make the block grow again.
    for (const engine::RenamePair& pair : items.pairs) bytes += pair.old_name.size() + pair.new_name.size();
    table.reserve(items.pairs.size(), bytes);
    for (std::size_t i = 0; i < items.pairs.size(); ++i) {
        // Outcomes are matched to pairs by position, so there must be one for each pair.
        const engine::ItemOutcome outcome = items.outcomes[i];
        if (outcome == engine::ItemOutcome::failed) {
            table.add(items.pairs[i].old_name, engine::final_name_of(items.pairs, items.result, i), ItemResult::failed,
                      engine::reason_text(items.pairs, items.result, i, words.outcome));
        } else {
            table.add(items.pairs[i].old_name, engine::final_name_of(items.pairs, items.result, i), result_of(outcome),
                      note_of(outcome, words));
        }
    }
    return table;
}

ItemTable table_of(const engine::CopyRecord& record) {
    ItemTable table;
    // Here every text already stands in the record, so the sum is exact and adding the rows does
    // not reallocate.
    std::size_t bytes = 0;
    for (const engine::CopyEntry& entry : record.entries)
        bytes += entry.source_name.size() + entry.copy_name.size() + entry.failure.size();
    table.reserve(record.entries.size(), bytes);
    for (const engine::CopyEntry& entry : record.entries) {
        table.add(entry.source_name, entry.copy_name, entry.made ? ItemResult::copied : ItemResult::failed,
                  entry.failure);
    }
    return table;
}

}  // namespace history
