#pragma once

// Whether this build runs under AddressSanitizer, whose allocator replaces the C library's: an allocation
// past the helper's memory limit then ends the process instead of failing, so the tests of that limit run
// in the build without sanitizers.
inline constexpr bool built_with_address_sanitizer =
#if defined(FILE_RENAMER_ADDRESS_SANITIZER)
    true;
#else
    false;
#endif
