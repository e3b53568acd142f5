#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A hash index over names that live elsewhere, addressed by their position there: the sets and indexes a
// run builds over 100,000 names. Each slot is 8 bytes in one flat array, so building costs no allocation
// per name and little fresh memory (which a run pays for page by page), and a lookup compares a stored
// 32-bit hash before it reads any name. `NameOf` gives the name at a position; the names must not change
// while the index lives.
template <typename NameOf>
class NameIndex {
public:
    explicit NameIndex(NameOf name_of, std::size_t expected = 0) : name_of_(std::move(name_of)) {
        slots_.resize(std::bit_ceil(std::max<std::size_t>(16, expected * 2)));
    }

    // Adds position `at` unless a position with the same name is there; returns that earlier position,
    // or nothing when `at` was added.
    std::optional<std::uint32_t> insert(std::uint32_t at) {
        if ((size_ + 1) * 2 > slots_.size()) grow();
        const std::string_view name = name_of_(at);
        const std::uint32_t hash = hash_of(name);
        Slot& slot = slot_for(name, hash);
        if (slot.position_plus_one != 0) return slot.position_plus_one - 1;
        slot = {at + 1, hash};
        ++size_;
        return std::nullopt;
    }

    // The position under `name`, or nothing.
    std::optional<std::uint32_t> find(std::string_view name) const {
        const Slot& slot = const_cast<NameIndex*>(this)->slot_for(name, hash_of(name));
        if (slot.position_plus_one == 0) return std::nullopt;
        return slot.position_plus_one - 1;
    }
    bool contains(std::string_view name) const { return find(name).has_value(); }
    // Asks the processor to fetch the slot a later find of `name` starts at: over a million names the
    // index is far larger than the caches, and a lookup waits mostly for that one slot.
    void prefetch(std::string_view name) const { __builtin_prefetch(&slots_[hash_of(name) & (slots_.size() - 1)]); }
    // The position a find of `name` would most likely confirm: the first slot whose stored hash matches,
    // without reading any name. Only a guess, to prefetch what the find will read.
    std::optional<std::uint32_t> likely(std::string_view name) const {
        const std::uint32_t hash = hash_of(name);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.position_plus_one == 0) return std::nullopt;
            if (slot.hash == hash) return slot.position_plus_one - 1;
        }
    }

private:
    struct Slot {
        std::uint32_t position_plus_one = 0;  // 0: free
        std::uint32_t hash = 0;
    };

    static std::uint32_t hash_of(std::string_view name) {
        const std::uint64_t h = std::hash<std::string_view>{}(name);
        return static_cast<std::uint32_t>(h ^ (h >> 32));
    }

    Slot& slot_for(std::string_view name, std::uint32_t hash) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.position_plus_one == 0) return slot;
            if (slot.hash == hash && name_of_(slot.position_plus_one - 1) == name) return slot;
        }
    }

    void grow() {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.size() * 2));
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.position_plus_one == 0) continue;
            std::size_t i = slot.hash & mask;
            while (slots_[i].position_plus_one != 0) i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }

    NameOf name_of_;
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

template <typename NameOf>
NameIndex(NameOf, std::size_t) -> NameIndex<NameOf>;

}  // namespace engine
