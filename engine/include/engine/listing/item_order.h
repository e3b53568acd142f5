#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/listing/detailed_listing.h"
#include "engine/listing/item_listing.h"
#include "engine/names/name_rules.h"

// The orders in which the Numbering page can number a folder's items. Every order is total: items it
// finds equal follow the natural order of their names (then their bytes), so the same folder always gets
// the same numbers.
namespace engine {

enum class ItemOrder {
    natural_name,  // the natural order of the names by code point, as list_items gives it
    system_name,   // the locale's collation with numbers as numbers, as file managers show names
    date_taken,    // a photo's or video's own date; without one, its modified time
    modified_time,
    file_size,  // files only
};

struct OrderChoice {
    ItemOrder order = ItemOrder::natural_name;
    // The whole order turned round, ties included: the list read from its end.
    bool reversed = false;
    // The locale system_name collates for, in ICU's or BCP 47 form ("zh", "zh_CN", "en-US"); empty for the
    // process's default locale.
    std::string locale;
};

// The orders a listing of `kind` offers, in the order the page lists them: folders have no size order,
// and their date orders both use the folder's own modified time.
std::vector<ItemOrder> orders_for(TargetKind kind);

struct OrderedItem {
    std::size_t index;  // into the items ordered
    // Ordered by date taken, the file has none and stands where its modified time puts it.
    bool placed_by_modified_time = false;
};

// `items` in the order chosen. For date_taken, `dates_taken[i]` is item i's date taken in nanoseconds
// since 1970-01-01 UTC, or nothing (also for a missing entry); the other orders do not look at it. A
// folder is ordered by its own modified time under the date orders and, should it be asked for, under
// file_size (which the page does not offer for folders); it is never marked.
std::vector<OrderedItem> order_items(const std::vector<ListedItem>& items, const OrderChoice& choice,
                                     const std::vector<std::optional<std::int64_t>>& dates_taken = {});

}  // namespace engine
