/*
 * Turns an order chosen on the page into the list of names to show and number. order_names either
 * returns the listing untouched, sorts bare names, or sorts the detailed listing. The sorting
 * itself is the engine's: order_items yields indices into the items, and ordered_names turns these
 * into names with their flags.
 */
#include "pages/numbering/numbering_order.h"

#include <cassert>
#include <utility>

#include "engine/text/phrase.h"

namespace numbering {

std::vector<OrderOption> order_options(engine::TargetKind target, const NumberingWords& words) {
    std::vector<OrderOption> options;
    for (const engine::ItemOrder order : engine::orders_for(target))
        options.push_back({order, order_text(order, words)});
    return options;
}

std::string order_text(engine::ItemOrder order, const NumberingWords& words) {
    switch (order) {
        case engine::ItemOrder::natural_name: return words.natural_name;
        case engine::ItemOrder::system_name: return words.system_name;
        case engine::ItemOrder::date_taken: return words.date_taken;
        case engine::ItemOrder::modified_time: return words.modified_time;
        case engine::ItemOrder::file_size: return words.file_size;
    }
    // Reached only by a value outside the cases above, which gets an empty text.
    return {};
}

// Folders ordered by date taken need no reading, so order_names accepts null dates for them.
bool needs_dates_taken(engine::ItemOrder order, engine::TargetKind target) {
    return order == engine::ItemOrder::date_taken && target == engine::TargetKind::file;
}

bool needs_details(engine::ItemOrder order) {
    return order == engine::ItemOrder::date_taken || order == engine::ItemOrder::modified_time ||
           order == engine::ItemOrder::file_size;
}

// Takes `items` by value because it moves the names out. An index must occur at most once in
// `order`: a repeated one would find its name already moved away.
OrderedNames ordered_names(std::vector<engine::ListedItem> items, const std::vector<engine::OrderedItem>& order) {
    OrderedNames ordered;
    ordered.names.reserve(order.size());
    ordered.placed_by_modified_time.reserve(order.size());
    for (const auto& o : order) {
        ordered.names.push_back(std::move(items[o.index].name));
        ordered.placed_by_modified_time.push_back(o.placed_by_modified_time);
    }
    return ordered;
}

OrderedNames order_names(const std::vector<std::string>& names, engine::TargetKind target,
                         const std::vector<engine::ListedItem>* details, const DatesTaken* dates,
                         const engine::OrderChoice& choice) {
    // The listing already stands in natural order.
    if (choice.order == engine::ItemOrder::natural_name && !choice.reversed) return {names, {}};
    if (!needs_details(choice.order)) {
        std::vector<engine::ListedItem> items;
        items.reserve(names.size());
        // The orders by name get a bare item: the name and target, with the other fields left
        // empty or zero.
        for (const auto& name : names) items.push_back({name, target, {}, 0, 0});
        // Must be made before the next line moves the items away.
        const std::vector<engine::OrderedItem> order = engine::order_items(items, choice);
        return ordered_names(std::move(items), order);
    }
    assert(details && "an order by time or size needs the items' details");
    assert((!needs_dates_taken(choice.order, target) || (dates && dates->size() == details->size())) &&
           "an order by date taken needs a date, or none, per item");
    // Stands in when no dates were passed. It is a named constant so that the conditional below
    // refers to one of two existing vectors and copies neither.
    const DatesTaken none;
    const std::vector<engine::OrderedItem> order = engine::order_items(*details, choice, dates ? *dates : none);
    // Passes a copy of the details, so the caller's listing keeps its names and can be ordered
    // again.
    return ordered_names(*details, order);
}

std::string dates_cancelled_message(engine::ItemOrder kept, const NumberingWords& words) {
    return engine::text::fill_in(words.dates_cancelled, {order_text(kept, words)});
}

std::string dates_unavailable_message(std::string_view reason, engine::ItemOrder kept, const NumberingWords& words) {
    return engine::text::fill_in(words.dates_unavailable, {reason, order_text(kept, words)});
}

}  // namespace numbering
