#include "engine/fs/file_copy.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/testing/operation_delay.h"
#include "fs/posix_errors.h"

namespace engine::fs {
namespace {

namespace std_fs = std::filesystem;

constexpr mode_t permission_bits = 07777;
constexpr std::size_t read_buffer_size = 128 * 1024;
// How much the kernel copies between two looks at a cancel request: large enough to cost nothing, small
// enough that a cancelled copy of a large video stops within a moment.
constexpr std::size_t cancel_chunk = 8 * 1024 * 1024;

bool asked_to_cancel(const CopyCancel& cancelled) { return cancelled && cancelled(); }

CopyFailure cancellation(const std_fs::path& to) { return {to, std::make_error_code(std::errc::operation_canceled)}; }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

    // A written copy is closed explicitly: file systems such as NFS report deferred write errors only here.
    std::error_code close() {
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0 && errno != EINTR) return last_error();
        return {};
    }

private:
    int fd_;
};

std::optional<CopyFailure> copy_by_reading(int in, int out, const std_fs::path& from, const std_fs::path& to,
                                           const CopyCancel& cancelled) {
    std::string buffer(read_buffer_size, '\0');
    while (true) {
        if (asked_to_cancel(cancelled)) return cancellation(to);
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got == 0) return std::nullopt;
        if (got < 0) {
            if (errno == EINTR) continue;
            return CopyFailure{from, last_error()};
        }
        for (ssize_t written = 0; written < got;) {
            const ssize_t n = ::write(out, buffer.data() + written, static_cast<std::size_t>(got - written));
            if (n < 0) {
                if (errno == EINTR) continue;
                return CopyFailure{to, last_error()};
            }
            written += n;
        }
    }
}

// Copies the content by the cheapest means the file systems offer: copy_file_range, which shares extents
// where the file system can (a reflink on Btrfs or XFS) and copies inside the kernel elsewhere, then plain
// reads and writes. Any failure of the fast path falls through to reading and writing from where it
// stopped, so a real error (a full disk, a bad sector) is reported by the call that names the side it
// concerns.
std::optional<CopyFailure> copy_contents(int in, int out, off_t size, const std_fs::path& from, const std_fs::path& to,
                                         const CopyCancel& cancelled) {
    // Files whose size the system reports as zero (some virtual file systems) may still have content.
    if (size == 0) return copy_by_reading(in, out, from, to, cancelled);
    off_t done = 0;
    const std::size_t chunk = cancelled ? cancel_chunk : static_cast<std::size_t>(size);
    while (done < size) {
        if (asked_to_cancel(cancelled)) return cancellation(to);
        const std::size_t left = static_cast<std::size_t>(size - done);
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, std::min(left, chunk), 0);
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    if (done >= size) return std::nullopt;
    return copy_by_reading(in, out, from, to, cancelled);
}

std::error_code apply_times(int fd, const struct stat& st) {
    const timespec times[2] = {st.st_atim, st.st_mtim};
    if (::futimens(fd, times) != 0) return last_error();
    return {};
}

class TreeCopy {
public:
    explicit TreeCopy(const CopyCancel& cancelled) : cancelled_(cancelled) {}

    std::vector<CopyFailure> failures;
    bool cancelled = false;

    void copy_folder(const std_fs::path& from, const std_fs::path& to, bool follow_link) {
        struct stat st {};
        std::vector<std::pair<std::string, unsigned char>> entries;
        if (!read_entries(from, follow_link, st, entries)) return;
        // Reading before creating keeps a destination directly inside `from` out of the listing; one deeper
        // down shows up when its parent is read, and is passed over here rather than copied into itself
        // until the path grows too long.
        if (created_folders_.contains({st.st_dev, st.st_ino})) return;

        if (::mkdir(to.c_str(), S_IRWXU) != 0) {
            failures.push_back({to, last_error()});
            return;
        }
        struct stat created {};
        if (::lstat(to.c_str(), &created) == 0) created_folders_.insert({created.st_dev, created.st_ino});
        for (const auto& [name, type] : entries) {
            if (cancelled || (cancelled = asked_to_cancel(cancelled_))) return;
            copy_entry(from / name, to / name, type);
        }

        // Mode and times come last: filling the folder changes its times, and a read-only source mode would
        // have kept the entries from being created.
        if (::chmod(to.c_str(), st.st_mode & permission_bits) != 0) failures.push_back({to, last_error()});
        const timespec times[2] = {st.st_atim, st.st_mtim};
        if (::utimensat(AT_FDCWD, to.c_str(), times, 0) != 0) failures.push_back({to, last_error()});
    }

private:
    const CopyCancel& cancelled_;
    std::set<std::pair<dev_t, ino_t>> created_folders_;

    bool read_entries(const std_fs::path& from, bool follow_link, struct stat& st,
                      std::vector<std::pair<std::string, unsigned char>>& entries) {
        const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow_link ? 0 : O_NOFOLLOW);
        const int fd = ::open(from.c_str(), flags);
        if (fd < 0) {
            failures.push_back({from, last_error()});
            return false;
        }
        std::unique_ptr<DIR, DirCloser> dir(::fdopendir(fd));
        if (!dir) {
            failures.push_back({from, last_error()});
            ::close(fd);
            return false;
        }
        if (::fstat(fd, &st) != 0) {
            failures.push_back({from, last_error()});
            return false;
        }
        while (true) {
            errno = 0;
            const dirent* d = ::readdir(dir.get());
            if (!d) {
                if (errno == 0) return true;
                failures.push_back({from, last_error()});
                return false;
            }
            const std::string_view name = d->d_name;
            if (name == "." || name == "..") continue;
            entries.emplace_back(std::string(name), d->d_type);
        }
    }

    void copy_entry(const std_fs::path& from, const std_fs::path& to, unsigned char type) {
        struct stat st {};
        if (type == DT_UNKNOWN || type == DT_LNK) {
            if (::lstat(from.c_str(), &st) != 0) {
                failures.push_back({from, last_error()});
                return;
            }
            type = S_ISDIR(st.st_mode)   ? DT_DIR
                   : S_ISREG(st.st_mode) ? DT_REG
                   : S_ISLNK(st.st_mode) ? DT_LNK
                                         : DT_UNKNOWN;
        }
        switch (type) {
            case DT_DIR: copy_folder(from, to, false); return;
            case DT_REG:
                if (auto failure = copy_file_no_replace(from, to, cancelled_)) {
                    if (failure->error == std::errc::operation_canceled) {
                        cancelled = true;
                    } else {
                        failures.push_back(std::move(*failure));
                    }
                }
                return;
            case DT_LNK: copy_link(from, to, st); return;
            default:
                // Devices, pipes and sockets have no content a copy could carry; opening a pipe would block.
                failures.push_back({from, std::make_error_code(std::errc::not_supported)});
                return;
        }
    }

    void copy_link(const std_fs::path& from, const std_fs::path& to, const struct stat& st) {
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        while (true) {
            const ssize_t n = ::readlink(from.c_str(), target.data(), target.size());
            if (n < 0) {
                failures.push_back({from, last_error()});
                return;
            }
            if (static_cast<std::size_t>(n) < target.size()) {
                target.resize(static_cast<std::size_t>(n));
                break;
            }
            // The link changed since it was looked up; read it again with more room.
            target.resize(target.size() * 2);
        }
        if (::symlink(target.c_str(), to.c_str()) != 0) {
            failures.push_back({to, last_error()});
            return;
        }
        const timespec times[2] = {st.st_atim, st.st_mtim};
        if (::utimensat(AT_FDCWD, to.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) failures.push_back({to, last_error()});
    }
};

}  // namespace

std::optional<CopyFailure> copy_file_no_replace(const std_fs::path& from, const std_fs::path& to,
                                                const CopyCancel& cancelled) {
    testing::pace_operation();
    // Non-blocking, so that a pipe swapped in for the listed file fails below instead of hanging.
    FileDescriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!in.valid()) return CopyFailure{from, last_error()};
    struct stat st {};
    if (::fstat(in.get(), &st) != 0) return CopyFailure{from, last_error()};
    if (S_ISDIR(st.st_mode)) return CopyFailure{from, std::make_error_code(std::errc::is_a_directory)};
    if (!S_ISREG(st.st_mode)) return CopyFailure{from, std::make_error_code(std::errc::not_supported)};

    FileDescriptor out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777));
    if (!out.valid()) return CopyFailure{to, last_error()};
    if (auto failure = copy_contents(in.get(), out.get(), st.st_size, from, to, cancelled)) {
        // Created exclusively above, so the partial file is this copy's own to remove; any other failure
        // leaves it for the user to see.
        if (failure->error == std::errc::operation_canceled) ::unlink(to.c_str());
        return failure;
    }
    // The creation mode was narrowed by the umask and cannot carry the set-id bits; fchmod sets them exactly.
    if (::fchmod(out.get(), st.st_mode & permission_bits) != 0) return CopyFailure{to, last_error()};
    if (auto ec = apply_times(out.get(), st)) return CopyFailure{to, ec};
    if (auto ec = out.close()) return CopyFailure{to, ec};
    return std::nullopt;
}

std::vector<CopyFailure> copy_folder_tree_no_replace(const std_fs::path& from, const std_fs::path& to,
                                                     const CopyCancel& cancelled) {
    TreeCopy copy(cancelled);
    copy.copy_folder(from, to, true);
    if (!copy.cancelled) return std::move(copy.failures);
    // Every entry under `to` was created by this copy, `to` itself included (mkdir fails on an existing one).
    std::error_code ec;
    std_fs::remove_all(to, ec);
    return {cancellation(to)};
}

}  // namespace engine::fs
