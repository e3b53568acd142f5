/*
 * Creates log files that appear under their final name only once their first content is on disk,
 * appends to them durably, and reads or probes them while they are in use. A log starts as a
 * locked partial, is filled and flushed, then renamed; the same open handle passes to the
 * DurableLog, so the lock holds until that object goes away. FileLock and is_locked use the same
 * far-off lock byte, which is how a holder is recognised. Reads and appends through other handles
 * take no lock and work beside it.
 */
#include "fs/durable_file.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "engine/fs/file_system.h"
#include "engine/text/path_text.h"
#include "fs/windows_error.h"
#include "fs/windows_paths.h"

namespace engine::fs {
namespace {

// The lock covers one byte far beyond any content. A Windows byte-range lock is mandatory, so a lock on
// the content itself would keep other handles, even this process's own appends, from reading and writing.
constexpr DWORD lock_offset_high = 0x7FFFFFFF;

// Sets `error` only on failure and leaves it untouched on success, so a caller that tests `error`
// later has to clear it first.
Handle open_file(const std::filesystem::path& file, DWORD access, DWORD disposition, std::error_code& error) {
    const std::optional<std::wstring> path = long_path(file);
    if (!path) {
        error = std::make_error_code(std::errc::invalid_argument);
        return {};
    }
    Handle handle(CreateFileW(path->c_str(), access, share_all, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle) error = last_windows_error();
    return handle;
}

std::error_code write_all(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile takes a 32-bit count, so a larger view goes out in pieces of at most 1 GiB:
        // 2.5 GiB is written as 1, 1 and 0.5.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return last_windows_error();
        bytes.remove_prefix(written);
    }
    return {};
}

// Flushes even when `bytes` is empty, which create relies on when the sink has already written
// everything out.
std::error_code write_and_flush(HANDLE file, std::string_view bytes) {
    if (const std::error_code ec = write_all(file, bytes)) return ec;
    if (!FlushFileBuffers(file)) return last_windows_error();
    return {};
}

// With `flags` 0 the lock is shared, with LOCKFILE_EXCLUSIVE_LOCK exclusive. It never waits; on
// false the reason is still in GetLastError, so read that before any other call.
bool try_lock(HANDLE file, DWORD flags) {
    OVERLAPPED at{};
    at.OffsetHigh = lock_offset_high;
    return LockFileEx(file, flags | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

}  // namespace

// "run" becomes ".run.partial"; remove_abandoned_partials matches this same prefix and suffix, so
// change them together.
std::string partial_name_of(const std::string& name) { return "." + name + ".partial"; }

// Windows offers no flush of a folder's entries to an ordinary program; NTFS journals the rename itself.
std::optional<DurableLog> DurableLog::create(const std::filesystem::path& folder, const std::string& name,
                                             const std::function<std::error_code(const Sink&)>& fill,
                                             std::error_code& error) {
    const std::string partial = partial_name_of(name);
    error.clear();
    // CREATE_NEW fails if the partial already exists, so a leftover of the same name blocks
    // creation until it is removed.
    Handle file = open_file(folder / path_from_utf8(partial), GENERIC_WRITE, CREATE_NEW, error);
    if (!file) return std::nullopt;
    // Locked before the name is visible, so that no other instance ever sees the journal of a living run
    // unlocked and takes it for an interrupted one.
    if (!try_lock(file.get(), LOCKFILE_EXCLUSIVE_LOCK)) error = last_windows_error();
    std::string buffer;
    if (!error) {
        constexpr std::size_t flush_at = 1 << 20;
        // Small pieces gather until 1 MiB is reached. The buffer is cleared even after a failed
        // write, so `fill` must return any error the sink gives it; create sees no other sign of
        // it.
        error = fill([&](std::string_view bytes) -> std::error_code {
            buffer.append(bytes);
            if (buffer.size() < flush_at) return {};
            const std::error_code written = write_all(file.get(), buffer);
            buffer.clear();
            return written;
        });
    }
    // The flush precedes the rename, so the final name never stands for content that has not
    // reached the disk.
    if (!error) error = write_and_flush(file.get(), buffer);
    if (!error) {
        FolderAccess access(folder);
        error = access.rename_no_replace(partial, name);
    }
    if (error) {
        // Closed before deleting, since a deleted file can linger while a handle to it is open.
        file = Handle();
        if (const std::optional<std::wstring> path = long_path(folder / path_from_utf8(partial)))
            DeleteFileW(path->c_str());
        return std::nullopt;
    }
    // The handle's file pointer stands just after the initial content, so later appends continue
    // from there.
    return DurableLog(file.release(), folder / path_from_utf8(name));
}

// The source is left with a null handle, and append on it returns bad_file_descriptor.
DurableLog::DurableLog(DurableLog&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), file_(std::move(other.file_)) {}

DurableLog& DurableLog::operator=(DurableLog&& other) noexcept {
    if (this != &other) {
        // Takes over the old handle and closes it at the end of this block, which also drops the
        // old log's lock.
        Handle closing(handle_);
        handle_ = std::exchange(other.handle_, nullptr);
        file_ = std::move(other.file_);
    }
    return *this;
}

DurableLog::~DurableLog() { Handle closing(handle_); }

// Success means the bytes were flushed. After an error, part of them may still be in the file.
std::error_code DurableLog::append(std::string_view bytes) {
    if (!handle_) return std::make_error_code(std::errc::bad_file_descriptor);
    return write_and_flush(handle_, bytes);
}

void remove_abandoned_partials(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = utf8_from_path(entry.path().filename());
        if (!name.starts_with('.') || !name.ends_with(".partial")) continue;
        std::error_code open_error;
        // LockFileEx needs read or write access, and marking the file for deletion through the
        // handle needs DELETE.
        Handle handle = open_file(entry.path(), GENERIC_READ | DELETE, OPEN_EXISTING, open_error);
        // Only a partial no writer holds is left over; a run being planned right now holds its own.
        if (!handle || !try_lock(handle.get(), LOCKFILE_EXCLUSIVE_LOCK)) continue;
        // Deleting through the locked handle leaves no gap between the lock check and the removal;
        // the file goes when the handle closes at the end of this pass.
        FILE_DISPOSITION_INFO disposition{TRUE};
        SetFileInformationByHandle(handle.get(), FileDispositionInfo, &disposition, sizeof disposition);
    }
}

std::error_code append_durably(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ec;
    // Append access without general write access makes each write land at the current end of the
    // file, wherever other handles have written. A missing file is an error, not created.
    const Handle handle = open_file(file, FILE_APPEND_DATA | SYNCHRONIZE, OPEN_EXISTING, ec);
    if (!handle) return ec;
    return write_and_flush(handle.get(), bytes);
}

std::optional<std::string> read_whole_file(const std::filesystem::path& file) {
    std::error_code ec;
    const Handle handle = open_file(file, GENERIC_READ, OPEN_EXISTING, ec);
    if (!handle) return std::nullopt;
    std::string content;
    LARGE_INTEGER size{};
    // The size is only a hint for the reservation; the loop reads until end of file, so a file
    // that grows meanwhile is still read on.
    if (GetFileSizeEx(handle.get(), &size)) content.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[1 << 16];
    while (true) {
        DWORD got = 0;
        if (!ReadFile(handle.get(), buffer, sizeof buffer, &got, nullptr)) return std::nullopt;
        if (got == 0) break;
        content.append(buffer, got);
    }
    return content;
}

std::optional<FileEnds> read_file_ends(const std::filesystem::path& file, std::size_t head, std::size_t tail) {
    std::error_code ec;
    const Handle handle = open_file(file, GENERIC_READ, OPEN_EXISTING, ec);
    if (!handle) return std::nullopt;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle.get(), &size)) return std::nullopt;
    FileEnds ends;
    ends.size = static_cast<std::uint64_t>(size.QuadPart);
    auto read_at = [&](std::string& out, std::size_t count, std::uint64_t offset) {
        out.resize(count);
        std::size_t got = 0;
        while (got < count) {
            // The explicit offset makes each read independent of the file pointer. It is split in
            // two halves: 5 GiB (0x140000000) gives Offset 0x40000000 and OffsetHigh 1.
            OVERLAPPED at{};
            at.Offset = static_cast<DWORD>((offset + got) & 0xFFFFFFFFu);
            at.OffsetHigh = static_cast<DWORD>((offset + got) >> 32);
            DWORD n = 0;
            // Reaching the end early means the file shrank after its size was taken; the whole
            // call then yields nullopt.
            if (!ReadFile(handle.get(), out.data() + got, static_cast<DWORD>(count - got), &n, &at) || n == 0)
                return false;
            got += n;
        }
        return true;
    };
    // Clamping keeps the tail offset from going below zero. In a short file the ends overlap: with
    // 10 bytes and 8 asked for each, head holds bytes 0 to 7 and tail 2 to 9.
    const std::size_t head_size = static_cast<std::size_t>(std::min<std::uint64_t>(head, ends.size));
    const std::size_t tail_size = static_cast<std::size_t>(std::min<std::uint64_t>(tail, ends.size));
    if (!read_at(ends.head, head_size, 0) || !read_at(ends.tail, tail_size, ends.size - tail_size)) return std::nullopt;
    return ends;
}

// Returns nullopt both when the file cannot be opened and when another handle holds the lock.
std::optional<FileLock> FileLock::acquire(const std::filesystem::path& file) {
    std::error_code ec;
    Handle handle = open_file(file, GENERIC_READ, OPEN_EXISTING, ec);
    if (!handle || !try_lock(handle.get(), LOCKFILE_EXCLUSIVE_LOCK)) return std::nullopt;
    return FileLock(handle.release());
}

FileLock::FileLock(FileLock&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        Handle closing(handle_);
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

FileLock::~FileLock() { Handle closing(handle_); }

// Probes with a shared lock, so simultaneous probes do not mistake each other for a holder. A file
// that cannot be opened counts as not locked.
bool is_locked(const std::filesystem::path& file) {
    std::error_code ec;
    const Handle handle = open_file(file, GENERIC_READ, OPEN_EXISTING, ec);
    if (!handle) return false;
    if (!try_lock(handle.get(), 0)) return GetLastError() == ERROR_LOCK_VIOLATION;
    OVERLAPPED at{};
    at.OffsetHigh = lock_offset_high;
    // Unlocked explicitly, because Windows may release a closed handle's locks with a delay.
    // Offset and length must match those in try_lock.
    UnlockFileEx(handle.get(), 0, 1, 0, &at);
    return false;
}

}  // namespace engine::fs
