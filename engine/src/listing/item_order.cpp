/*
 * Puts listed items into a chosen order. Every item first gets a unique rank by natural name; the
 * chosen order then supplies one key per item, and the sort falls back on that rank where keys are
 * equal. The result refers to items by their index in the input, which is itself left untouched.
 */
#include "engine/listing/item_order.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "engine/names/natural_sort_key.h"
#include "listing/system_collation.h"

namespace engine {
namespace {

// Each item's place in the natural order of names, names with equal keys (which differ only in letter
// case) taken by their bytes: names in one folder differ, so no two items share a rank.
std::vector<std::uint32_t> natural_ranks(const std::vector<ListedItem>& items) {
    std::string arena;
    std::vector<std::size_t> offsets;
    offsets.reserve(items.size() + 1);
    std::u32string scratch;
    for (const auto& item : items) {
        offsets.push_back(arena.size());
        append_natural_key(arena, item.name, scratch);
    }
    // One offset more than there are items, so that key(i) can end where the next key starts, the
    // last item included.
    offsets.push_back(arena.size());
    // Taken only when the arena is complete, since appending could move its buffer and leave the
    // view dangling.
    const std::string_view all(arena);
    const auto key = [&](std::size_t i) { return all.substr(offsets[i], offsets[i + 1] - offsets[i]); };

    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto ka = key(a);
        const auto kb = key(b);
        return ka != kb ? ka < kb : items[a].name < items[b].name;
    });
    std::vector<std::uint32_t> ranks(items.size());
    // Inverts the order from "item at each place" to "place of each item": with order {2, 0, 1},
    // item 2 gets rank 0, item 0 rank 1 and item 1 rank 2.
    for (std::size_t k = 0; k < order.size(); ++k) ranks[order[k]] = static_cast<std::uint32_t>(k);
    return ranks;
}

// Item indices sorted by `keys`, equal keys by natural rank.
template <typename Key>
std::vector<std::size_t> sorted_by(const std::vector<Key>& keys, const std::vector<std::uint32_t>& natural) {
    // Key, tie-breaker and index travel together, so the sort compares neighbouring fields instead
    // of reaching into separate vectors.
    struct Sortable {
        Key key;
        std::uint32_t natural;
        std::size_t index;
    };
    std::vector<Sortable> sortable;
    sortable.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) sortable.push_back({keys[i], natural[i], i});
    std::sort(sortable.begin(), sortable.end(), [](const Sortable& a, const Sortable& b) {
        return a.key != b.key ? a.key < b.key : a.natural < b.natural;
    });
    std::vector<std::size_t> order;
    order.reserve(keys.size());
    for (const auto& s : sortable) order.push_back(s.index);
    return order;
}

// The views point into the items' own strings, so `items` must outlive them unchanged.
std::vector<std::string_view> names_of(const std::vector<ListedItem>& items) {
    std::vector<std::string_view> names;
    names.reserve(items.size());
    for (const auto& item : items) names.emplace_back(item.name);
    return names;
}

}  // namespace

// Folders are not offered file_size, for which order_items would only use their modification time.
std::vector<ItemOrder> orders_for(TargetKind kind) {
    if (kind == TargetKind::dir) {
        return {ItemOrder::natural_name, ItemOrder::system_name, ItemOrder::date_taken, ItemOrder::modified_time};
    }
    return {ItemOrder::natural_name, ItemOrder::system_name, ItemOrder::date_taken, ItemOrder::modified_time,
            ItemOrder::file_size};
}

std::vector<OrderedItem> order_items(const std::vector<ListedItem>& items, const OrderChoice& choice,
                                     const std::vector<std::optional<std::int64_t>>& dates_taken) {
    const std::size_t n = items.size();
    const std::vector<std::uint32_t> natural = natural_ranks(items);
    std::vector<bool> marked(n, false);
    std::vector<std::size_t> order;
    switch (choice.order) {
        case ItemOrder::natural_name: order = sorted_by(natural, natural); break;
        // Names the collation ranks alike, which is all of them when no collator could be made,
        // come out in natural order.
        case ItemOrder::system_name: order = sorted_by(collation_ranks(names_of(items), choice.locale), natural); break;
        case ItemOrder::date_taken: {
            std::vector<std::int64_t> when(n);
            for (std::size_t i = 0; i < n; ++i) {
                const bool is_file = items[i].kind == TargetKind::file;
                // `dates_taken` is matched to `items` by index and may be shorter, even empty: a
                // file beyond its end counts as undated.
                const bool has_date = is_file && i < dates_taken.size() && dates_taken[i].has_value();
                when[i] = has_date ? *dates_taken[i] : items[i].modified_ns;
                // Marks a file placed by its modification time for want of a date; folders use
                // that time too but stay unmarked. With dates {none, 500} and modification times
                // {900, 800}, two files get the keys 900 and 500, so the second comes first and
                // the first is marked.
                marked[i] = is_file && !has_date;
            }
            order = sorted_by(when, natural);
            break;
        }
        case ItemOrder::modified_time: {
            std::vector<std::int64_t> when(n);
            for (std::size_t i = 0; i < n; ++i) when[i] = items[i].modified_ns;
            order = sorted_by(when, natural);
            break;
        }
        case ItemOrder::file_size: {
            // A folder's size is its entry table's, which says nothing a person would sort by.
            std::vector<std::int64_t> size(n);
            for (std::size_t i = 0; i < n; ++i) {
                size[i] =
                    items[i].kind == TargetKind::file ? static_cast<std::int64_t>(items[i].size) : items[i].modified_ns;
            }
            order = sorted_by(size, natural);
            break;
        }
    }
    // Reversing the finished order turns ties around as well: two files of equal size then stand
    // in descending natural order.
    if (choice.reversed) std::reverse(order.begin(), order.end());

    std::vector<OrderedItem> ordered;
    ordered.reserve(n);
    for (std::size_t i : order) ordered.push_back({i, marked[i]});
    return ordered;
}

}  // namespace engine
