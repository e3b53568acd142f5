#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace engine::fs {

// 32 lower-case hex digits of a random version-4 UUID.
std::string random_uuid_hex();

// The same UUIDs for a whole batch: the operating system's randomness is drawn a block at a time, so a
// batch of many names does not pay one system call per name.
class UuidSource {
public:
    using Bytes = std::array<unsigned char, 16>;

    // The next UUID's 16 bytes, its version and variant bits set.
    Bytes next();
    // Appends the next UUID's 32 hex digits to `out`.
    void append_hex(std::string& out);

private:
    std::array<unsigned char, 4096> pool_{};
    std::size_t used_ = pool_.size();
};

// The 32 lower-case hex digits of a UUID's bytes, appended to `out`.
void append_uuid_hex(std::string& out, const UuidSource::Bytes& bytes);

}  // namespace engine::fs
