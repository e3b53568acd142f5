#pragma once

#include <dirent.h>

#include <cerrno>
#include <system_error>

namespace engine::fs {

// The error the last failed system call left in errno.
inline std::error_code last_error() { return {errno, std::generic_category()}; }

// Closes a directory stream opened with opendir, for std::unique_ptr.
struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

}  // namespace engine::fs
