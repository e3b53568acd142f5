// libFuzzer target: any bytes, read for a date taken as the helper program read_photo_dates reads a file,
// through the same reader (exiv2 for photos, the movie header's reader for movies). The input goes into
// a memory file named through /proc, so every read sees a real path as the helper does.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "photo_dates/date_taken.h"

namespace {

int input_file() {
    static const int fd = [] {
        const int created = memfd_create("photo", 0);
        if (created < 0) {
            std::perror("memfd_create");
            std::abort();
        }
        return created;
    }();
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const photo_dates::DateTakenReader reader;
    const int fd = input_file();
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
    // A date or none are both answers; the reader must only never crash, hang or run away.
    reader.read("/proc/self/fd/" + std::to_string(fd));
    return 0;
}
