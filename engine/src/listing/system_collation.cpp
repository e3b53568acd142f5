#include "listing/system_collation.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/ustring.h>

namespace engine {
namespace {

// Null when ICU has no collation data at all; every name then ranks the same.
std::unique_ptr<icu::Collator> numeric_collator(std::string_view locale) {
    // ICU's own form takes both "zh_CN" and, with its dashes made underscores, the BCP 47 "zh-Hans-CN".
    std::string id(locale);
    std::replace(id.begin(), id.end(), '-', '_');
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(id.empty() ? icu::Locale::getDefault() : icu::Locale(id.c_str()), status));
    if (U_FAILURE(status)) return nullptr;
    collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    if (U_FAILURE(status)) return nullptr;
    return collator;
}

// Appends the collation key of `name` to `arena`; `units` is working space kept across names.
void append_key(const icu::Collator& collator, std::string_view name, std::u16string& units, std::string& arena) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    units.resize(name.size());
    u_strFromUTF8WithSub(units.data(), static_cast<int32_t>(units.size()), &length, name.data(),
                         static_cast<int32_t>(name.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status)) return;
    const std::size_t start = arena.size();
    // A key is rarely longer than four bytes per unit; a longer one is asked for again at its size.
    std::size_t room = static_cast<std::size_t>(length) * 4 + 16;
    while (true) {
        arena.resize(start + room);
        const int32_t needed = collator.getSortKey(units.data(), length, reinterpret_cast<uint8_t*>(&arena[start]),
                                                   static_cast<int32_t>(room));
        if (needed <= 0) {
            arena.resize(start);
            return;
        }
        if (static_cast<std::size_t>(needed) <= room) {
            arena.resize(start + static_cast<std::size_t>(needed));
            return;
        }
        room = static_cast<std::size_t>(needed);
    }
}

}  // namespace

std::vector<std::uint32_t> collation_ranks(const std::vector<std::string_view>& names, std::string_view locale) {
    std::vector<std::uint32_t> ranks(names.size(), 0);
    const std::unique_ptr<icu::Collator> collator = numeric_collator(locale);
    if (!collator || names.empty()) return ranks;

    // All keys live in one buffer, so the sort compares contiguous bytes and never calls the collator.
    std::string arena;
    std::vector<std::size_t> offsets;
    offsets.reserve(names.size() + 1);
    std::u16string units;
    for (const auto& name : names) {
        offsets.push_back(arena.size());
        append_key(*collator, name, units, arena);
    }
    offsets.push_back(arena.size());
    const std::string_view all(arena);
    const auto key = [&](std::size_t i) { return all.substr(offsets[i], offsets[i + 1] - offsets[i]); };

    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    std::uint32_t rank = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k > 0 && key(order[k]) != key(order[k - 1])) ++rank;
        ranks[order[k]] = rank;
    }
    return ranks;
}

}  // namespace engine
