/*
 * Computes a CRC-32 eight bytes at a time from tables built at compile time, then takes the last
 * zero to seven bytes singly.
 */
#include "journal/crc32.h"

#include <array>

namespace engine {
namespace {

using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

// Eight tables, so that eight bytes are folded in per step: a journal of 100,000 items is some 10 MB.
constexpr Tables make_tables() {
    Tables t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // For n = 128, seven shifts leave 1 and the eighth step gives t[0][128] = 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    for (std::uint32_t n = 0; n < 256; ++n) {
        // t[k][n] is what byte n contributes with k more bytes after it, which is why the first of
        // eight bytes is looked up in tables[7].
        for (std::size_t k = 1; k < 8; ++k) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFFu];
    }
    return t;
}

constexpr Tables tables = make_tables();

std::uint32_t load_le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
    for (; n >= 8; p += 8, n -= 8) {
        const std::uint32_t low = load_le32(p) ^ c;
        const std::uint32_t high = load_le32(p + 4);
        c = tables[7][low & 0xFFu] ^ tables[6][(low >> 8) & 0xFFu] ^ tables[5][(low >> 16) & 0xFFu] ^
            tables[4][low >> 24] ^ tables[3][high & 0xFFu] ^ tables[2][(high >> 8) & 0xFFu] ^
            tables[1][(high >> 16) & 0xFFu] ^ tables[0][high >> 24];
    }
    for (; n > 0; ++p, --n) c = tables[0][(c ^ *p) & 0xFFu] ^ (c >> 8);
    // Empty input gives 0: the start value is simply inverted back.
    return c ^ 0xFFFFFFFFu;
}

}  // namespace engine
