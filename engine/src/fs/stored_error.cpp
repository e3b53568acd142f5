/*
 * Flattens an error code into a number and a category mark and rebuilds it, with zero meaning
 * success.
 */
#include "engine/fs/stored_error.h"

#if defined(_WIN32)
#include "fs/windows_error.h"
#endif

namespace engine::fs {

StoredError store_error(const std::error_code& ec) {
    if (!ec) return {};
    const bool platform = ec.category() != std::generic_category();
    return {ec.value(), static_cast<std::uint8_t>(platform ? 1 : 0)};
}

std::error_code restore_error(StoredError error) {
    if (error.value == 0) return {};
#if defined(_WIN32)
    // Only Windows reads the mark; elsewhere every number returns as generic.
    if (error.platform != 0) return windows_error(static_cast<unsigned long>(error.value));
#endif
    return {error.value, std::generic_category()};
}

}  // namespace engine::fs
