#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Small files that must survive a crash or a power cut, such as a run's journal.
namespace engine::fs {

// Creates the file `name` in `folder` holding `bytes`, never replacing an entry: written and flushed under
// a hidden partial name first, then renamed into place and the folder flushed, so the name never holds
// half a file.
std::error_code create_file_durably(const std::filesystem::path& folder, const std::string& name,
                                    std::string_view bytes);
// Appends `bytes` to an existing file and flushes it to the disk.
std::error_code append_durably(const std::filesystem::path& file, std::string_view bytes);
// The whole content of a regular file, or nothing when it cannot be read.
std::optional<std::string> read_whole_file(const std::filesystem::path& file);

// An exclusive advisory lock on a file, held by this process for as long as the object lives, so that
// another process can tell the file is in use (see is_locked).
class FileLock {
public:
    // Nothing when the file cannot be opened or another process holds its lock.
    static std::optional<FileLock> acquire(const std::filesystem::path& file);
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
#if defined(_WIN32)
    explicit FileLock(void* handle) : handle_(handle) {}
    void* handle_ = nullptr;
#else
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
#endif
};

// Whether another open of the file holds its lock (a run of another process still writes it).
bool is_locked(const std::filesystem::path& file);

}  // namespace engine::fs
