#include "rename/temporary_ids.h"

#include "engine/fs/file_system.h"

namespace engine {

std::size_t temporary_suffix_length(std::string_view extension, std::optional<std::size_t> name_max) {
    if (!name_max) return extension.size();
    // The prefix and the digits are ASCII, which every platform counts as one unit a character.
    const std::size_t fixed = temp_prefix.size() + temp_hex_digits;
    if (*name_max <= fixed) return 0;
    std::size_t length = extension.size();
    while (length > 0 && fixed + fs::name_length(extension.substr(0, length)) > *name_max) {
        --length;
        // A cut inside a character's bytes would leave the name a byte sequence no character spells.
        while (length > 0 && (static_cast<unsigned char>(extension[length]) & 0xC0) == 0x80) --length;
    }
    return length;
}

}  // namespace engine
