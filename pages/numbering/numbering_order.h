#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/listing/detailed_listing.h"
#include "engine/listing/item_order.h"
#include "pages/numbering/numbering_rules.h"
#include "pages/numbering/numbering_words.h"

// The Numbering page's choice of order ("排序方式", "倒序") and of the first number ("起始编号") as plain
// functions: the entries the page offers, and the ordered items the preview lists and the run numbers.
namespace numbering {

struct OrderOption {
    engine::ItemOrder order;
    std::string text;
};

// The entries of "排序方式" for a listing of `target`, the default first; folders have no size order.
std::vector<OrderOption> order_options(engine::TargetKind target, const NumberingWords& words = {});
// The text of an entry.
std::string order_text(engine::ItemOrder order, const NumberingWords& words = {});

// Whether the order needs the files' dates taken read before it can be made.
bool needs_dates_taken(engine::ItemOrder order, engine::TargetKind target);
// Whether the order needs each item's size and times, which a listing of names does not hold.
bool needs_details(engine::ItemOrder order);

// The items in the order made: the preview lists them so, and the run numbers exactly this order.
struct OrderedNames {
    std::vector<std::string> names;
    // Per name: ordered by date taken, the file had none and stands by its modified time.
    std::vector<bool> placed_by_modified_time;
};

OrderedNames ordered_names(std::vector<engine::ListedItem> items, const std::vector<engine::OrderedItem>& order);

// Per item, its date taken in nanoseconds since 1970-01-01 UTC, or nothing.
using DatesTaken = std::vector<std::optional<std::int64_t>>;

// The names of a listing of `target` (in natural order, as listed) in the order chosen. The orders by
// name need nothing more; the others need `details`, the same listing's item_details, and the order by
// date taken of files `dates` as well, one per detail.
OrderedNames order_names(const std::vector<std::string>& names, engine::TargetKind target,
                         const std::vector<engine::ListedItem>* details, const DatesTaken* dates,
                         const engine::OrderChoice& choice);

// What the page says when the dates taken were not read, and so the order stayed `kept`: the reading was
// cancelled, or could not be done for `reason`.
std::string dates_cancelled_message(engine::ItemOrder kept, const NumberingWords& words = {});
std::string dates_unavailable_message(std::string_view reason, engine::ItemOrder kept,
                                      const NumberingWords& words = {});

}  // namespace numbering
