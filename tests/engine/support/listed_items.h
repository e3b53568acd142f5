#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/listing/detailed_listing.h"

// The listed item of that name; throws when the listing lacks it, so that a test fails at that point.
inline const engine::ListedItem& item_named(const std::vector<engine::ListedItem>& items, const std::string& name) {
    for (const auto& item : items) {
        if (item.name == name) return item;
    }
    throw std::runtime_error("not listed: " + name);
}
