#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The content of a file read with O_DIRECT, past the page cache. exfat-fuse can serve a renamed file's
// old cached pages; only a read that bypasses the cache shows what the file system really holds. Nothing
// when the file cannot be opened or read.
std::optional<std::string> read_past_cache(const std::filesystem::path& file);
