#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "spreadsheet/read_failure.h"

struct zip;
struct zip_file;

namespace spreadsheet {

class ZipEntry;

// A zip archive opened for reading; every failure is a ReadError with a Chinese reason.
class ZipArchive {
public:
    ZipArchive(const std::filesystem::path& path, std::uint64_t total_limit);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // The stored name of the entry `name`, matched without regard to letter case as package part names are.
    std::optional<std::string> find(const std::string& name) const;

    // Streams an entry that `find` returned; reading more than `limit` inflated bytes is refused, and so
    // is reading more than `total_limit` from all entries together.
    ZipEntry open(const std::string& name, std::uint64_t limit) const;

private:
    zip* archive_ = nullptr;
    std::uint64_t total_limit_;
    mutable std::uint64_t inflated_ = 0;
    mutable std::uint64_t elements_ = 0;
};

class ZipEntry {
public:
    // `total` counts the bytes inflated from the whole archive, up to `total_limit`.
    ZipEntry(zip_file* file, std::string name, std::uint64_t limit, std::uint64_t& total, std::uint64_t total_limit,
             std::uint64_t& elements);
    ~ZipEntry();
    ZipEntry(ZipEntry&& other) noexcept;
    ZipEntry(const ZipEntry&) = delete;
    ZipEntry& operator=(const ZipEntry&) = delete;
    ZipEntry& operator=(ZipEntry&&) = delete;

    const std::string& name() const { return name_; }
    // Inflates up to `size` bytes into `buffer`; 0 at the end of the entry.
    std::size_t read(char* buffer, std::size_t size);
    // Counts XML elements parsed from this entry against the archive's element limit.
    void count_elements(std::uint64_t count);

private:
    zip_file* file_ = nullptr;
    std::string name_;
    std::uint64_t limit_ = 0;
    std::uint64_t inflated_ = 0;
    std::uint64_t* total_;
    std::uint64_t total_limit_;
    std::uint64_t* elements_;
};

// Why a libzip error code stops the reading; running out of memory throws std::bad_alloc instead.
ReadFailure zip_failure(int code);

}  // namespace spreadsheet
