#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/listing/detailed_listing.h"
#include "engine/listing/item_order.h"
#include "pages/numbering/numbering_order.h"
#include "pages/numbering/numbering_words.h"
#include "pages/numbering/page_listing.h"
#include "pages/numbering/preview_lines.h"

// The Numbering page's preview as one plain step, from the settings its controls hold to the lines it
// shows, made from what is known of the folder's listing and adding to it what the order needs; the run
// orders its items through the same steps, so that it numbers what the preview showed.
namespace numbering {

// Everything on the page that shapes its preview and its run, as the controls held it at one moment.
struct PageSettings {
    ListingRequest listing;
    std::string prefix;
    bool pad_zero = true;
    std::string digits = "3";
    std::string start = "1";
    engine::ItemOrder order = engine::ItemOrder::natural_name;
    bool reversed = false;
    // The locale whose collation the system order follows.
    std::string locale;
    bool remove_enable = false;
    std::string remove_text;

    friend bool operator==(const PageSettings&, const PageSettings&) = default;
};

engine::OrderChoice order_choice(const PageSettings& settings);
// Whether the page removes text instead of numbering: the box is on and the text is not blank.
bool removes_text(const PageSettings& settings);

// The order a list of names was put in.
struct OrderKey {
    engine::ItemOrder order = engine::ItemOrder::natural_name;
    bool reversed = false;
    std::string locale;

    friend bool operator==(const OrderKey&, const OrderKey&) = default;
};

// What is known of one reading of the folder, gathered as the orders need it. Shared between the GUI
// thread and the thread that makes previews: nothing in it changes once made; a step that learns more
// makes a new part and puts it in a copy.
struct ListingFacts {
    ListingRequest request;
    std::shared_ptr<const PageListing> listing;
    // The listing's item_details, once an order needed them.
    std::shared_ptr<const std::vector<engine::ListedItem>> details;
    // One per detail, once read.
    std::shared_ptr<const DatesTaken> dates;
    // The order last made of the items, and by what.
    std::shared_ptr<const OrderedNames> ordered;
    OrderKey ordered_by;
};

// `known` when it holds a listing made for `request` (a folder that could not be listed is looked at
// again), else the facts of a new listing read now.
ListingFacts facts_for(ListingFacts known, const ListingRequest& request, const NumberingWords& words = {});
// The facts with these dates for their details, and so without the order made before them.
ListingFacts with_dates(ListingFacts facts, DatesTaken dates);

enum class OrderState { made, needs_dates, superseded };

// Puts in `facts.ordered` the items of its listing (which must be listed) in the order `settings` choose,
// finding the details first when the order needs them. Stops with needs_dates when the order needs dates
// taken that the facts do not hold yet, and with superseded when `superseded` says so between steps.
OrderState order_items(ListingFacts& facts, const PageSettings& settings, const std::function<bool()>& superseded);

// What the preview shows: a message that stands alone, or lines.
struct PagePreview {
    std::string message;
    std::shared_ptr<const PreviewLines> lines;
};

struct PreviewMade {
    // What the preview was made from, to be kept for the next one.
    ListingFacts facts;
    OrderState state = OrderState::made;
    // Set when state is made.
    PagePreview preview;
};

// The preview for `settings`, from `known` and what it learns, in `words`. `temporary_note` says what a
// listing leaving out `n` entries under a run's temporary names says above its items.
PreviewMade make_preview(ListingFacts known, const PageSettings& settings, const std::function<bool()>& superseded,
                         const std::function<std::string(std::size_t n)>& temporary_note,
                         const NumberingWords& words = {});

}  // namespace numbering
