/*
 * Makes random version-4 UUIDs, as 16 bytes or as 32 lowercase hex digits without dashes. The
 * one-off function draws fresh random bytes per call, while a UuidSource cuts 16-byte slices from
 * a pool and refills it when too little is left. The pool position moves without locking, so
 * threads must not share a source unguarded.
 */
#include "fs/uuid_source.h"

#include <algorithm>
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
        // May return fewer bytes than asked, so each pass requests only the rest.
        const ssize_t got = getrandom(bytes + filled, count - filled, 0);
        if (got > 0) {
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

// The version (4) and variant (10xx) bits of a version-4 UUID.
void mark_version_4(UuidSource::Bytes& bytes) {
    // For example, 0xFF becomes 0x4F here and 0xBF in byte 8.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
}

}  // namespace

void append_uuid_hex(std::string& out, const UuidSource::Bytes& bytes) {
    static constexpr char hex[] = "0123456789abcdef";
    std::array<char, 32> digits{};
    for (std::size_t i = 0; i < 16; ++i) {
        // High nibble first: 0x4F gives '4', then 'f'.
        digits[2 * i] = hex[bytes[i] >> 4];
        digits[2 * i + 1] = hex[bytes[i] & 0x0F];
    }
    out.append(digits.data(), digits.size());
}

std::string random_uuid_hex() {
    UuidSource::Bytes bytes{};
    fill_random(bytes.data(), bytes.size());
    mark_version_4(bytes);
    std::string hex;
    hex.reserve(32);
    append_uuid_hex(hex, bytes);
    return hex;
}

UuidSource::Bytes UuidSource::next() {
    // A tail shorter than 16 bytes is overwritten by the refill, so no slice runs past the pool.
    if (used_ + 16 > pool_.size()) {
        fill_random(pool_.data(), pool_.size());
        used_ = 0;
    }
    Bytes bytes{};
    std::copy_n(pool_.data() + used_, bytes.size(), bytes.begin());
    used_ += 16;
    mark_version_4(bytes);
    return bytes;
}

void UuidSource::append_hex(std::string& out) { append_uuid_hex(out, next()); }

}  // namespace engine::fs
