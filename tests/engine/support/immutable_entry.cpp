#include "tests/engine/support/immutable_entry.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <system_error>

namespace {

std::string reason(const std::string& what) { return what + ": " + std::generic_category().message(errno); }

// Adds or removes the immutable flag; an empty text on success, else what went wrong.
std::string change_immutable(const std::filesystem::path& entry, bool immutable) {
    const int fd = open(entry.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return reason("cannot open " + entry.string());
    int flags = 0;
    std::string failure;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        failure = reason("the file system keeps no attributes");
    } else {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) failure = reason("cannot set the immutable attribute");
    }
    close(fd);
    return failure;
}

}  // namespace

ImmutableEntry::ImmutableEntry(const std::filesystem::path& entry) : entry_(entry) {
    why_not_ = change_immutable(entry_, true);
}

ImmutableEntry::~ImmutableEntry() {
    // Without this the temporary folder could not be removed.
    if (applied()) change_immutable(entry_, false);
}
