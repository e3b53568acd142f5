#pragma once

#include <cstdint>
#include <system_error>

namespace engine::fs {

// A system error as a record keeps it: the value and which of the two families it belongs to, the C
// library's (errno) or, on Windows, the platform's own (see windows_error.h).
struct StoredError {
    std::int32_t value = 0;
    std::uint8_t platform = 0;

    explicit operator bool() const { return value != 0; }
};

StoredError store_error(const std::error_code& ec);
std::error_code restore_error(StoredError error);

}  // namespace engine::fs
