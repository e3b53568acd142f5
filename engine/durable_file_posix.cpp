/*
 * Creates, appends to, reads and locks files through POSIX descriptors. Both writing paths send
 * the bytes through write_all and then sync_and_close, and hand back the first error met. Creation
 * adds a rename from the partial name and a flush of the folder. A lock is a flock tied to an open
 * descriptor, so it lasts until FileLock closes that descriptor.
 */
#include "engine/durable_file.h"

#include "engine/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine::fs {
namespace {

std::error_code last_error() { return {errno, std::generic_category()}; }

std::error_code write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return last_error();
        }
        // A write may take fewer bytes than asked: if 4 of 10 are written, the loop goes on with
        // the remaining 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Flushes and closes; the first failure of either is the result.
std::error_code sync_and_close(int fd) {
    std::error_code ec;
    if (::fsync(fd) != 0) ec = last_error();
    // Closing happens even after a failed flush, so the descriptor is never leaked.
    if (::close(fd) != 0 && !ec) ec = last_error();
    return ec;
}

}  // namespace

std::error_code create_file_durably(const std::filesystem::path& folder, const std::string& name,
                                    std::string_view bytes) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return last_error();
    const std::string partial = "." + name + ".partial";
    // If the partial name is taken, O_EXCL makes this fail and the function returns before the
    // unlink below, leaving the other entry alone.
    const int fd = ::openat(dir, partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Saved first, because close may change errno.
        const auto ec = last_error();
        ::close(dir);
        return ec;
    }
    std::error_code ec = write_all(fd, bytes);
    if (const auto closed = sync_and_close(fd); !ec) ec = closed;
    if (!ec) ec = rename_no_replace(folder / partial, folder / name);
    if (ec) {
        ::unlinkat(dir, partial.c_str(), 0);
        ::close(dir);
        return ec;
    }
    // Flushing the folder makes the new name itself durable. An error here is returned although
    // the file already stands under its final name.
    return sync_and_close(dir);
}

std::error_code append_durably(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return last_error();
    const std::error_code ec = write_all(fd, bytes);
    // Runs after a failed write too; part of the bytes may then already be in the file.
    const std::error_code closed = sync_and_close(fd);
    return ec ? ec : closed;
}

std::optional<std::string> read_whole_file(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string content;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) content.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

std::optional<FileLock> FileLock::acquire(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // LOCK_NB fails at once instead of waiting for the holder.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return FileLock(fd);
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // Gives up the lock held so far before taking over the other one.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool is_locked(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A shared request conflicts with FileLock's exclusive lock but not with another check. Errors
    // other than EWOULDBLOCK count as not locked.
    const bool locked = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

}  // namespace engine::fs
