#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/file_system.h"

namespace engine {

inline constexpr std::string_view temp_prefix = ".__tmp_renamer__";

// ".__tmp_renamer__" + 32 hex digits + suffix.
inline std::string temporary_name(const std::array<char, 32>& hex, std::string_view suffix) {
    std::string name;
    name.reserve(temp_prefix.size() + hex.size() + suffix.size());
    name.append(temp_prefix).append(hex.data(), hex.size()).append(suffix);
    return name;
}

// The hex digits of fresh version-4 UUIDs for a whole batch; the randomness is drawn a block at a time,
// not one system call per name.
class TemporaryNames {
public:
    std::array<char, 32> draw_hex() {
        hex_.clear();
        uuids_.append_hex(hex_);
        std::array<char, 32> digits{};
        hex_.copy(digits.data(), digits.size());
        return digits;
    }
    std::string draw(std::string_view suffix) { return temporary_name(draw_hex(), suffix); }

private:
    fs::UuidSource uuids_;
    std::string hex_;
};

}  // namespace engine
