/*
 * Turns the page's settings into a preview in steps: take over or read the listing, answer with a
 * lone message when there is nothing to plan or a number field is invalid, then preview a text
 * removal, or order the items and number them. What each step learns stays in the ListingFacts
 * returned with the result, so a later call can skip the listing, the details or the sorting.
 * `superseded` is asked after the listing, the details and the ordering, and a yes ends the work
 * without lines.
 */
#include "pages/numbering/page_preview.h"

#include <utility>

#include "engine/text/unicode_text.h"
#include "pages/numbering/numbering_preview.h"
#include "pages/numbering/numbering_rules.h"

namespace numbering {
namespace {

// Leaves `state` at its default `made`, so a message counts as a finished preview, and the facts
// travel along with it.
PreviewMade message(PreviewMade made, std::string text) {
    made.preview.message = std::move(text);
    return made;
}

}  // namespace

engine::OrderChoice order_choice(const PageSettings& settings) {
    return {settings.order, settings.reversed, settings.locale};
}

bool removes_text(const PageSettings& settings) {
    return settings.remove_enable && !engine::text::is_blank(settings.remove_text);
}

ListingFacts facts_for(ListingFacts known, const ListingRequest& request, const NumberingWords& words) {
    if (known.listing && known.request == request && known.listing->outcome == ListingOutcome::listed) return known;
    // Nothing of `known` is carried over, since its details, dates and order describe the old
    // listing's items.
    ListingFacts facts;
    facts.request = request;
    facts.listing = std::make_shared<const PageListing>(list_page_items(request, words));
    return facts;
}

ListingFacts with_dates(ListingFacts facts, DatesTaken dates) {
    facts.dates = std::make_shared<const DatesTaken>(std::move(dates));
    // `ordered_by` would still match the settings, so order_items would otherwise return the order
    // made without these dates.
    facts.ordered.reset();
    return facts;
}

OrderState order_items(ListingFacts& facts, const PageSettings& settings, const std::function<bool()>& superseded) {
    const OrderKey key{settings.order, settings.reversed, settings.locale};
    // The key has no target: that is part of the request, and facts_for starts new facts when the
    // request changes.
    if (facts.ordered && facts.ordered_by == key) return OrderState::made;
    const engine::TargetKind target = settings.listing.target;
    if (needs_details(settings.order) && !facts.details) {
        facts.details = std::make_shared<const std::vector<engine::ListedItem>>(item_details(*facts.listing, target));
        facts.dates.reset();
        if (superseded()) return OrderState::superseded;
    }
    // The details are already in `facts` here, so once with_dates has added the dates, a second
    // call goes straight to ordering.
    if (needs_dates_taken(settings.order, target) && !facts.dates) return OrderState::needs_dates;
    facts.ordered = std::make_shared<const OrderedNames>(
        order_names(facts.listing->items, target, facts.details.get(), facts.dates.get(), order_choice(settings)));
    facts.ordered_by = key;
    return superseded() ? OrderState::superseded : OrderState::made;
}

PreviewMade make_preview(ListingFacts known, const PageSettings& settings, const std::function<bool()>& superseded,
                         const std::function<std::string(std::size_t n)>& temporary_note, const NumberingWords& words) {
    PreviewMade made;
    made.facts = facts_for(std::move(known), settings.listing, words);
    if (superseded()) {
        made.state = OrderState::superseded;
        return made;
    }
    // Refers to the shared listing, not into `made`, so it stays valid while `made` is moved into
    // message().
    const PageListing& listing = *made.facts.listing;
    switch (listing.outcome) {
        case ListingOutcome::no_folder: return message(std::move(made), words.no_folder);
        case ListingOutcome::unreadable: return message(std::move(made), listing.unreadable_message);
        case ListingOutcome::listed: break;
    }
    // Entries under a run's temporary names are never items, and the preview says so.
    std::vector<std::string> head;
    if (listing.temporary > 0) head.push_back(temporary_note(listing.temporary));
    if (listing.items.empty()) {
        std::string text = words.nothing_listed_in_preview;
        for (const auto& note : head) text += "\n" + note;
        return message(std::move(made), std::move(text));
    }
    const engine::TargetKind target = settings.listing.target;
    // A removal keeps the listing's own order and returns before the digits and start are parsed,
    // so invalid numbers there don't block it.
    if (removes_text(settings)) {
        made.preview.lines = removal_preview(*listing.snapshot, listing.items, target,
                                             removal_patterns(settings.remove_text), std::move(head), words);
        return made;
    }
    const DigitCount count = parse_digit_count(settings.digits);
    if (count.status != DigitCountStatus::valid)
        return message(std::move(made), digit_count_message(count.status, words));
    const StartNumber start = parse_start_number(settings.start);
    if (start.status != StartNumberStatus::valid)
        return message(std::move(made), start_number_message(start.status, words));
    // Comes after both number checks, so an invalid field costs no details or sorting.
    made.state = order_items(made.facts, settings, superseded);
    if (made.state != OrderState::made) return made;
    made.preview.lines = numbering_preview(*listing.snapshot, *made.facts.ordered,
                                           {target, settings.prefix, settings.pad_zero, count.value}, start.value,
                                           std::move(head), words);
    return made;
}

}  // namespace numbering
