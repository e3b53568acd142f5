#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/listing/detailed_listing.h"
#include "engine/listing/item_order.h"
#include "pages/numbering/numbering_rules.h"

// The Numbering page's choice of order ("排序方式", "倒序") and of the first number ("起始编号") as plain
// functions: the entries the page offers, and the ordered items the preview lists and the run numbers.
namespace numbering {

inline constexpr std::string_view order_label = "排序方式";
inline constexpr std::string_view reversed_label = "倒序";
inline constexpr std::string_view start_number_label = "起始编号";
inline constexpr std::string_view placed_by_modified_time_note = "无拍摄时间，按修改时间";

struct OrderOption {
    engine::ItemOrder order;
    std::string_view text;
};

// The entries of "排序方式" for a listing of `target`, the default first; folders have no size order.
std::vector<OrderOption> order_options(engine::TargetKind target);

// Whether the order needs the files' dates taken read before it can be made.
bool needs_dates_taken(engine::ItemOrder order, engine::TargetKind target);

// The items in the order made: the preview lists them so, and the run numbers exactly this order.
struct OrderedNames {
    std::vector<std::string> names;
    // Per name: ordered by date taken, the file had none and stands by its modified time.
    std::vector<bool> placed_by_modified_time;
};

OrderedNames ordered_names(std::vector<engine::ListedItem> items, const std::vector<engine::OrderedItem>& order);

}  // namespace numbering
