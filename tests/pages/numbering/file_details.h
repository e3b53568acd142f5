#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

// Gives a file the modified time and the size an order by time or by size is to find.
inline void set_modified_time(const std::filesystem::path& path, std::int64_t seconds) {
    const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

inline void set_size_and_time(const std::filesystem::path& path, std::uintmax_t size, std::int64_t seconds) {
    std::filesystem::resize_file(path, size);
    set_modified_time(path, seconds);
}
