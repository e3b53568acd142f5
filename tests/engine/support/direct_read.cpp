/*
 * Reads a file in blocks of 4096 bytes through one aligned buffer, collecting them in a string
 * until a short read marks the end.
 */
#include "tests/engine/support/direct_read.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr std::size_t block = 4096;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

}  // namespace

std::optional<std::string> read_past_cache(const std::filesystem::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_DIRECT | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // O_DIRECT wants a buffer, offset and length aligned to the device's block size.
    std::unique_ptr<void, FreeDeleter> buffer(std::aligned_alloc(block, block));
    std::string content;
    while (true) {
        const ssize_t got = read(fd, buffer.get(), block);
        if (got < 0) {
            close(fd);
            return std::nullopt;
        }
        content.append(static_cast<const char*>(buffer.get()), static_cast<std::size_t>(got));
        // A 5000-byte file ends on a read of 904 bytes; one of exactly 8192 needs a third read,
        // which returns 0.
        if (static_cast<std::size_t>(got) < block) break;
    }
    close(fd);
    return content;
}
