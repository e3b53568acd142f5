#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Small files that must survive a crash or a power cut, such as a run's journal.
namespace engine::fs {

// A file that records work as it goes, such as a run's journal. It is written and flushed under a hidden
// partial name, locked, and only then given its name (never replacing an entry), so the name never holds
// half a file and is never seen unlocked while its writer lives; after that it takes appends, each flushed
// to the disk before append() returns. The lock lasts as long as the object (see FileLock, is_locked).
class DurableLog {
public:
    using Sink = std::function<std::error_code(std::string_view bytes)>;

    // Creates `name` in `folder` with what `fill` writes through the sink it is given (in pieces of any
    // size, so a large first content is never held whole). Nothing, with `error` set, when it cannot.
    static std::optional<DurableLog> create(const std::filesystem::path& folder, const std::string& name,
                                            const std::function<std::error_code(const Sink&)>& fill,
                                            std::error_code& error);
    DurableLog(DurableLog&& other) noexcept;
    DurableLog& operator=(DurableLog&& other) noexcept;
    DurableLog(const DurableLog&) = delete;
    DurableLog& operator=(const DurableLog&) = delete;
    ~DurableLog();

    std::error_code append(std::string_view bytes);
    const std::filesystem::path& file() const { return file_; }

private:
#if defined(_WIN32)
    DurableLog(void* handle, std::filesystem::path file) : handle_(handle), file_(std::move(file)) {}
    void* handle_ = nullptr;
#else
    DurableLog(int fd, std::filesystem::path file) : fd_(fd), file_(std::move(file)) {}
    int fd_ = -1;
#endif
    std::filesystem::path file_;
};

// The hidden name a DurableLog is written under before it is given `name`.
std::string partial_name_of(const std::string& name);
// Removes the partial files in `folder` (see partial_name_of) that no living writer holds: what a crash
// while a journal was first written leaves behind.
void remove_abandoned_partials(const std::filesystem::path& folder);

// Appends `bytes` to an existing file and flushes it to the disk.
std::error_code append_durably(const std::filesystem::path& file, std::string_view bytes);
// The whole content of a regular file, or nothing when it cannot be read.
std::optional<std::string> read_whole_file(const std::filesystem::path& file);
// At most `head` bytes from the beginning and `tail` bytes from the end of a regular file (which overlap
// when the file is short), without reading what lies between; nothing when the file cannot be read.
struct FileEnds {
    std::string head;
    std::string tail;
    std::uint64_t size = 0;
};
std::optional<FileEnds> read_file_ends(const std::filesystem::path& file, std::size_t head, std::size_t tail);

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
