/*
 * Creates, appends to, reads and locks files through Win32 handles, each opened by open_file. Both
 * writers end in write_and_flush, so they report success only after the flush. FileLock and
 * is_locked meet on the same single byte, which is why appends through another handle keep working
 * while the lock is held.
 */
#include "engine/durable_file.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "engine/file_system.h"
#include "engine/path_text.h"
#include "engine/windows_error.h"
#include "engine/windows_paths.h"

namespace engine::fs {
namespace {

// The lock covers one byte far beyond any content. A Windows byte-range lock is mandatory, so a lock on
// the content itself would keep other handles, even this process's own appends, from reading and writing.
constexpr DWORD lock_offset_high = 0x7FFFFFFF;

// On failure the returned handle is empty and `error` is set; on success `error` stays as it was,
// so callers test the handle.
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
        // WriteFile takes a 32-bit count, so a larger input goes out in pieces of at most 1 GiB.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return last_windows_error();
        // Advances by what was really written, so a short write continues at the first byte left.
        bytes.remove_prefix(written);
    }
    return {};
}

std::error_code write_and_flush(HANDLE file, std::string_view bytes) {
    if (const std::error_code ec = write_all(file, bytes)) return ec;
    if (!FlushFileBuffers(file)) return last_windows_error();
    return {};
}

// Without LOCKFILE_EXCLUSIVE_LOCK in `flags` this asks for a shared lock. It never waits: a
// conflicting lock fails it at once, with the reason left in GetLastError.
bool try_lock(HANDLE file, DWORD flags) {
    OVERLAPPED at{};
    at.OffsetHigh = lock_offset_high;
    return LockFileEx(file, flags | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

}  // namespace

// Windows offers no flush of a folder's entries to an ordinary program; NTFS journals the rename itself.
std::error_code create_file_durably(const std::filesystem::path& folder, const std::string& name,
                                    std::string_view bytes) {
    const std::string partial = "." + name + ".partial";
    std::error_code ec;
    {
        // CREATE_NEW fails when the partial name is taken, and the early return then leaves that
        // entry alone, since this call did not create it.
        const Handle file = open_file(folder / path_from_utf8(partial), GENERIC_WRITE, CREATE_NEW, ec);
        if (!file) return ec;
        ec = write_and_flush(file.get(), bytes);
    }
    FolderAccess access(folder);
    if (!ec) ec = access.rename_no_replace(partial, name);
    // Reached after a failed write or a failed rename; `ec` keeps that error, as the deletion's
    // own result is ignored.
    if (ec) {
        if (const std::optional<std::wstring> path = long_path(folder / path_from_utf8(partial)))
            DeleteFileW(path->c_str());
    }
    return ec;
}

std::error_code append_durably(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ec;
    // Append access without general write access puts every write at the current end of the file,
    // so no seek is needed.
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
    // The size only spares reallocations; the loop decides where the content ends.
    if (GetFileSizeEx(handle.get(), &size)) content.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[1 << 16];
    while (true) {
        DWORD got = 0;
        // A read that fails midway drops what was collected, so a part never passes for the whole.
        if (!ReadFile(handle.get(), buffer, sizeof buffer, &got, nullptr)) return std::nullopt;
        if (got == 0) break;
        content.append(buffer, got);
    }
    return content;
}

std::optional<FileLock> FileLock::acquire(const std::filesystem::path& file) {
    std::error_code ec;
    Handle handle = open_file(file, GENERIC_READ, OPEN_EXISTING, ec);
    if (!handle || !try_lock(handle.get(), LOCKFILE_EXCLUSIVE_LOCK)) return std::nullopt;
    // The lock lasts as long as the open handle, so the handle moves into the FileLock instead of
    // closing here.
    return FileLock(handle.release());
}

FileLock::FileLock(FileLock&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // Takes the old handle so that it closes, and its lock ends, when this block does.
        Handle closing(handle_);
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

FileLock::~FileLock() { Handle closing(handle_); }

bool is_locked(const std::filesystem::path& file) {
    std::error_code ec;
    const Handle handle = open_file(file, GENERIC_READ, OPEN_EXISTING, ec);
    if (!handle) return false;
    // A shared request already collides with an exclusive lock, while two probes do not disturb
    // each other. Failures other than a lock violation answer no.
    if (!try_lock(handle.get(), 0)) return GetLastError() == ERROR_LOCK_VIOLATION;
    OVERLAPPED at{};
    at.OffsetHigh = lock_offset_high;
    // Unlocking has to name exactly the range try_lock took.
    UnlockFileEx(handle.get(), 0, 1, 0, &at);
    return false;
}

}  // namespace engine::fs
