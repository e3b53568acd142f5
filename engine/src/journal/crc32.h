#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320), to recognise a record damaged or cut short.
std::uint32_t crc32(std::string_view bytes);

}  // namespace engine
