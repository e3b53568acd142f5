/*
 * Writes, locks and reads small files through POSIX calls so that what was reported as written is
 * on the disk. DurableLog::create fills and flushes a file under a hidden name, renames it and
 * then flushes the folder; the same descriptor stays open for appends and carries the lock. Locks
 * are made with flock, which ties them to the open file, so closing the descriptor is what
 * releases them. remove_abandoned_partials and is_locked rely on this to tell a living writer from
 * a dead one.
 */
#include "fs/durable_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

#include "engine/fs/file_system.h"
#include "fs/posix_errors.h"

namespace engine::fs {
namespace {

// write() may take fewer bytes than offered, so the view is shortened by what was taken until
// nothing is left; a signal arriving before any byte was written just repeats the call.
std::error_code write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return last_error();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Flushes and closes; the first failure of either is the result.
std::error_code sync_and_close(int fd) {
    // The descriptor is closed even when the flush fails, and the flush error is the one kept.
    std::error_code ec;
    if (::fsync(fd) != 0) ec = last_error();
    if (::close(fd) != 0 && !ec) ec = last_error();
    return ec;
}

constexpr std::string_view partial_suffix = ".partial";

}  // namespace

std::string partial_name_of(const std::string& name) { return "." + name + std::string(partial_suffix); }

std::optional<DurableLog> DurableLog::create(const std::filesystem::path& folder, const std::string& name,
                                             const std::function<std::error_code(const Sink&)>& fill,
                                             std::error_code& error) {
    // The folder is held open for two uses: creating the partial file relative to it, and flushing
    // it after the rename.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        error = last_error();
        return std::nullopt;
    }
    const std::string partial = partial_name_of(name);
    // O_EXCL refuses a partial name that already exists, so two writers cannot share one file;
    // mode 0600 keeps it to the owner.
    const int fd = ::openat(dir, partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = last_error();
        ::close(dir);
        return std::nullopt;
    }
    // Locked before the name is visible, so that no other instance ever sees the journal of a living run
    // unlocked and takes it for an interrupted one.
    error = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? std::error_code() : last_error();
    std::string buffer;
    if (!error) {
        // Pieces gather up to 1 MiB before a write: with pieces of 300 KiB the fourth brings the
        // buffer to 1200 KiB and sends it out. What remains at the end is written after `fill`
        // returns.
        constexpr std::size_t flush_at = 1 << 20;
        error = fill([&](std::string_view bytes) -> std::error_code {
            buffer.append(bytes);
            if (buffer.size() < flush_at) return {};
            const std::error_code written = write_all(fd, buffer);
            buffer.clear();
            return written;
        });
    }
    if (!error) error = write_all(fd, buffer);
    // The content must reach the disk before the rename; the other way round, a power cut could
    // leave the final name on a file whose bytes were lost.
    if (!error && ::fsync(fd) != 0) error = last_error();
    if (!error) error = rename_no_replace(folder / partial, folder / name);
    // The new name is an entry of the folder, so the folder needs its own flush before the name is
    // sure to outlast a power cut.
    if (!error && ::fsync(dir) != 0) error = last_error();
    if (error) {
        ::unlinkat(dir, partial.c_str(), 0);
        ::close(fd);
        ::close(dir);
        return std::nullopt;
    }
    ::close(dir);
    // The descriptor passes to the log without being closed, since closing it would drop the lock
    // taken above.
    return DurableLog(fd, folder / name);
}

// The source is left with -1, so its destructor closes nothing and the lock has a single owner.
DurableLog::DurableLog(DurableLog&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), file_(std::move(other.file_)) {}

DurableLog& DurableLog::operator=(DurableLog&& other) noexcept {
    if (this != &other) {
        // The file held until now is closed first, which also gives up its lock.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        file_ = std::move(other.file_);
    }
    return *this;
}

DurableLog::~DurableLog() {
    if (fd_ >= 0) ::close(fd_);
}

std::error_code DurableLog::append(std::string_view bytes) {
    // A log that was moved from has no descriptor and reports an error here.
    if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    if (const std::error_code ec = write_all(fd_, bytes)) return ec;
    // fdatasync flushes the data and the file size needed to read it back, but may skip other
    // details such as the modified time.
    if (::fdatasync(fd_) != 0) return last_error();
    return {};
}

void remove_abandoned_partials(const std::filesystem::path& folder) {
    std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir) return;
    const int dir_fd = dirfd(dir.get());
    while (const dirent* d = readdir(dir.get())) {
        const std::string_view name = d->d_name;
        if (!name.starts_with('.') || !name.ends_with(partial_suffix)) continue;
        // O_NOFOLLOW makes the open fail on a symbolic link, so a link with a matching name is
        // skipped.
        const int fd = ::openat(dir_fd, d->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        // Only a partial no writer holds is left over; a run being planned right now holds its own.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlinkat(dir_fd, d->d_name, 0);
        ::close(fd);
    }
}

std::error_code append_durably(const std::filesystem::path& file, std::string_view bytes) {
    // Without O_CREAT a missing file is an error, so a record that was deleted does not come back
    // as a file with nothing but the appended bytes.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return last_error();
    const std::error_code ec = write_all(fd, bytes);
    const std::error_code closed = sync_and_close(fd);
    // A write error takes precedence over a failed flush or close, as it came first.
    return ec ? ec : closed;
}

std::optional<std::string> read_whole_file(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string content;
    struct stat st {};
    // The size only spares reallocations; the loop reads until the end of the file, so a file that
    // has grown since is still read in full.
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

std::optional<FileEnds> read_file_ends(const std::filesystem::path& file, std::size_t head, std::size_t tail) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    FileEnds ends;
    auto read_at = [&](std::string& out, std::size_t count, off_t offset) {
        out.resize(count);
        std::size_t got = 0;
        while (got < count) {
            const ssize_t n = ::pread(fd, out.data() + got, count - got, offset + static_cast<off_t>(got));
            if (n < 0 && errno == EINTR) continue;
            // Zero here means the file became shorter after fstat; that fails the read instead of
            // returning a buffer padded with zeros.
            if (n <= 0) return false;
            got += static_cast<std::size_t>(n);
        }
        return true;
    };
    bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (read) {
        ends.size = static_cast<std::uint64_t>(st.st_size);
        // For a 20-byte file, a head limit of 64 KiB and a tail of 9, the head is all 20 bytes and
        // the tail starts at offset 11.
        const std::size_t head_size = std::min<std::size_t>(head, ends.size);
        const std::size_t tail_size = std::min<std::size_t>(tail, ends.size);
        read = read_at(ends.head, head_size, 0) &&
               read_at(ends.tail, tail_size, static_cast<off_t>(ends.size - tail_size));
    }
    ::close(fd);
    if (!read) return std::nullopt;
    return ends;
}

std::optional<FileLock> FileLock::acquire(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // LOCK_NB makes this return at once instead of waiting for the current holder.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return FileLock(fd);
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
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
    // A shared lock is refused only while someone holds an exclusive one, so two probes at the
    // same time do not mistake each other for a writer. A lock held through another open in this
    // same process counts too.
    const bool locked = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

}  // namespace engine::fs
