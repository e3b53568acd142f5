#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/file_system.h"

namespace engine {

inline constexpr std::string_view temp_prefix = ".__tmp_renamer__";
inline constexpr std::size_t temp_hex_digits = 32;

// ".__tmp_renamer__" + 32 hex digits + suffix.
inline std::string temporary_name(const std::array<char, temp_hex_digits>& hex, std::string_view suffix) {
    std::string name;
    name.reserve(temp_prefix.size() + hex.size() + suffix.size());
    name.append(temp_prefix).append(hex.data(), hex.size()).append(suffix);
    return name;
}

// Whether a name is one a run gives its items while they move: the prefix and 32 lower-case hex digits,
// then anything. A name that merely begins with the prefix is someone's own.
bool is_temporary_name(std::string_view name);

// How many bytes of an item's extension its temporary name carries: all of it, unless the name would then
// be longer than the file system takes (`name_max`, counted as fs::name_length counts); then as much as
// fits, cut where a character begins. The extension only keeps a moving file visible to a filter by type;
// the journal knows the item by its identifier alone.
std::size_t temporary_suffix_length(std::string_view extension, std::optional<std::size_t> name_max);

// The hex digits of fresh version-4 UUIDs for a whole batch; the randomness is drawn a block at a time,
// not one system call per name.
class TemporaryNames {
public:
    std::array<char, temp_hex_digits> draw_hex() {
        hex_.clear();
        uuids_.append_hex(hex_);
        std::array<char, temp_hex_digits> digits{};
        hex_.copy(digits.data(), digits.size());
        return digits;
    }
    std::string draw(std::string_view suffix) { return temporary_name(draw_hex(), suffix); }

private:
    fs::UuidSource uuids_;
    std::string hex_;
};

}  // namespace engine
