/*
 * Makes 32-digit lower-case hex UUIDs from system randomness. random_uuid_hex draws 16 fresh bytes
 * for one result, while UuidSource cuts 16-byte pieces from a pool that it refills in one go; both
 * share the same filling and formatting.
 */
#include "engine/file_system.h"

#include <cerrno>
#include <random>

#if defined(__linux__)
#include <sys/random.h>
#endif

namespace engine::fs {
namespace {

void fill_random(unsigned char* bytes, std::size_t count) {
    std::size_t filled = 0;
#if defined(__linux__)
    // getrandom may be interrupted or, on an old kernel, missing; the random device covers what it leaves.
    while (filled < count) {
        const ssize_t got = getrandom(bytes + filled, count - filled, 0);
        if (got > 0) {
            // A call may deliver fewer bytes than asked, so the loop resumes after those already
            // filled.
            filled += static_cast<std::size_t>(got);
        } else if (got < 0 && errno != EINTR) {
            break;
        }
    }
#endif
    if (filled < count) {
        std::random_device device;
        for (; filled < count; ++filled) bytes[filled] = static_cast<unsigned char>(device());
    }
}

void append_uuid_hex(std::string& out, const unsigned char* random16) {
    static constexpr char hex[] = "0123456789abcdef";
    std::array<char, 32> digits{};
    for (std::size_t i = 0; i < 16; ++i) {
        unsigned char b = random16[i];
        // The version (4) and variant (10xx) bits of a version-4 UUID.
        if (i == 6) b = static_cast<unsigned char>((b & 0x0F) | 0x40);
        // Keeps the low six bits: 0xFF becomes 0xBF, so the 17th hex digit is 8, 9, a or b.
        if (i == 8) b = static_cast<unsigned char>((b & 0x3F) | 0x80);
        digits[2 * i] = hex[b >> 4];
        digits[2 * i + 1] = hex[b & 0x0F];
    }
    out.append(digits.data(), digits.size());
}

}  // namespace

std::string random_uuid_hex() {
    std::array<unsigned char, 16> bytes{};
    fill_random(bytes.data(), bytes.size());
    std::string hex;
    hex.reserve(32);
    append_uuid_hex(hex, bytes.data());
    return hex;
}

void UuidSource::append_hex(std::string& out) {
    // Refills once fewer than 16 unused bytes remain, so no byte goes into two UUIDs.
    if (used_ + 16 > pool_.size()) {
        fill_random(pool_.data(), pool_.size());
        used_ = 0;
    }
    append_uuid_hex(out, pool_.data() + used_);
    used_ += 16;
}

}  // namespace engine::fs
