#include "engine/fs/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#endif

#include <cerrno>
#include <memory>
#include <string_view>

#include "engine/testing/operation_delay.h"
#include "fs/posix_errors.h"

namespace engine::fs {
namespace {

namespace std_fs = std::filesystem;

// The kernel reads a path only up to its first NUL, so a name with an embedded NUL would silently address
// a different entry. No entry can have such a name: lookups say no and renames refuse.
bool addressable(std::string_view path) { return path.find('\0') == std::string_view::npos; }

EntryKind kind_of(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::regular_file;
    if (S_ISDIR(mode)) return EntryKind::folder;
    return EntryKind::other;
}

std::optional<EntryKind> lookup_at(int dir, const char* path) {
    struct stat st {};
    if (fstatat(dir, path, &st, 0) != 0) return std::nullopt;
    return kind_of(st.st_mode);
}

#if defined(__linux__)
// For file systems that refuse RENAME_NOREPLACE. A hard link is still atomic about an existing target, so a
// regular file is linked and then unlinked. Where links are not offered either (FUSE-mounted FAT variants
// such as exFAT), the existence test and the rename leave a window in which another program could create
// the target; nothing in this program writes there meanwhile, and those file systems have no better
// primitive. The test does not follow links, so a dangling link under the target name still blocks.
std::error_code rename_without_flag_at(int dir, const char* from, const char* to, RenameSupport& support) {
    bool link_refused = false;
    if (support.hard_links) {
        struct stat st {};
        if (fstatat(dir, from, &st, AT_SYMLINK_NOFOLLOW) != 0) return last_error();
        if (S_ISREG(st.st_mode)) {
            if (linkat(dir, from, dir, to, 0) == 0) {
                if (unlinkat(dir, from, 0) == 0) return {};
                const auto ec = last_error();
                unlinkat(dir, to, 0);
                return ec;
            }
            if (errno == EEXIST) return last_error();
            link_refused = true;
        }
    }
    struct stat target {};
    if (fstatat(dir, to, &target, AT_SYMLINK_NOFOLLOW) == 0) return std::make_error_code(std::errc::file_exists);
    if (renameat(dir, from, dir, to) != 0) return last_error();
    // A plain rename that works where the link did not: the file system offers no links, and asking again
    // would cost each later rename a round trip (through FUSE, a slow one).
    if (link_refused) support.hard_links = false;
    return {};
}
#endif

// Both paths are taken relative to `dir` (AT_FDCWD for plain paths).
std::error_code rename_no_replace_at(int dir, const char* from, const char* to, RenameSupport& support) {
    testing::pace_operation();
#if defined(__linux__)
    if (support.no_replace_flag) {
        if (renameat2(dir, from, dir, to, RENAME_NOREPLACE) == 0) return {};
        if (errno != EINVAL && errno != ENOSYS) return last_error();
    }
    const std::error_code ec = rename_without_flag_at(dir, from, to, support);
    // EINVAL has other causes too; only a fallback that then succeeds shows the flag itself was refused.
    if (!ec) support.no_replace_flag = false;
    return ec;
#elif defined(__APPLE__)
    (void)support;
    if (renameatx_np(dir, from, dir, to, RENAME_EXCL) == 0) return {};
    return last_error();
#else
    (void)support;
    struct stat st {};
    if (fstatat(dir, to, &st, AT_SYMLINK_NOFOLLOW) == 0) return std::make_error_code(std::errc::file_exists);
    if (renameat(dir, from, dir, to) == 0) return {};
    return last_error();
#endif
}

// A name relative to the opened folder; a leading slash must not turn it into an absolute path. The
// result points into `name` or, for such a name, into `storage`.
const char* relative_to_folder(const std::string& name, std::string& storage) {
    if (!name.starts_with('/')) return name.c_str();
    storage = "." + name;
    return storage.c_str();
}

// Visits every entry of an open folder, typed by readdir where it can tell and looked up where it cannot
// (links, entries of unreported type).
std::error_code visit_entries_of(DIR* dir, const EntryVisitor& visit) {
    const int fd = dirfd(dir);
    while (true) {
        errno = 0;
        const dirent* d = readdir(dir);
        if (!d) return errno != 0 ? last_error() : std::error_code();
        const std::string_view name = d->d_name;
        if (name == "." || name == "..") continue;
        switch (d->d_type) {
            case DT_REG: visit({name, EntryKind::regular_file, false, d->d_ino}); break;
            case DT_DIR: visit({name, EntryKind::folder, false, d->d_ino}); break;
            case DT_LNK:
            case DT_UNKNOWN: {
                struct stat st {};
                if (fstatat(fd, d->d_name, &st, 0) == 0) {
                    visit({name, kind_of(st.st_mode), false, d->d_ino});
                } else if (fstatat(fd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
                    visit({name, EntryKind::other, true, d->d_ino});
                }
                // Otherwise it vanished between readdir and the lookup.
                break;
            }
            default: visit({name, EntryKind::other, false, d->d_ino}); break;
        }
    }
}

}  // namespace

bool exists(const std_fs::path& path) { return lookup(path).has_value(); }

bool is_existing_folder(const std_fs::path& path) { return lookup(path) == EntryKind::folder; }

bool is_regular_file(const std_fs::path& path) { return lookup(path) == EntryKind::regular_file; }

std::optional<EntryKind> lookup(const std_fs::path& path) {
    if (!addressable(path.native())) return std::nullopt;
    return lookup_at(AT_FDCWD, path.c_str());
}

std::vector<FolderEntry> read_folder(const std_fs::path& folder) {
    if (!addressable(folder.native())) {
        throw std_fs::filesystem_error("cannot open folder", folder, std::make_error_code(std::errc::invalid_argument));
    }
    std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir) throw std_fs::filesystem_error("cannot open folder", folder, last_error());
    std::vector<FolderEntry> entries;
    const std::error_code ec = visit_entries_of(dir.get(), [&](const EntryInfo& e) {
        entries.push_back({std::string(e.name), e.kind, e.dangling});
    });
    if (ec) {
        throw std_fs::filesystem_error("cannot read folder", folder, ec);
    }
    return entries;
}

std::error_code rename_no_replace(const std_fs::path& from, const std_fs::path& to) {
    if (!addressable(from.native()) || !addressable(to.native()))
        return std::make_error_code(std::errc::invalid_argument);
    RenameSupport support;
    return rename_no_replace_at(AT_FDCWD, from.c_str(), to.c_str(), support);
}

FolderAccess::FolderAccess(const std_fs::path& folder) {
#if defined(O_PATH)
    // O_PATH needs no read permission on the folder itself, just as addressing entries by path does not.
    constexpr int flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
    if (!addressable(folder.native())) {
        open_error_ = std::make_error_code(std::errc::invalid_argument);
        return;
    }
    fd_ = open(folder.empty() ? "." : folder.c_str(), flags);
    if (fd_ < 0) open_error_ = last_error();
}

FolderAccess::~FolderAccess() {
    if (fd_ >= 0) close(fd_);
}

int FolderAccess::open_for_reading() const {
    if (fd_ < 0) return -1;
    // The folder was opened only to address entries; reading it needs its own descriptor.
    return openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool FolderAccess::visit_entries(const EntryVisitor& visit) const {
    const int read_fd = open_for_reading();
    if (read_fd < 0) return false;
    std::unique_ptr<DIR, DirCloser> dir(fdopendir(read_fd));
    if (!dir) {
        close(read_fd);
        return false;
    }
    return !visit_entries_of(dir.get(), visit);
}

bool FolderAccess::compares_names_exactly() const {
#if defined(__linux__)
    const int read_fd = open_for_reading();
    if (read_fd < 0) return false;
    struct statfs st {};
    const bool known = fstatfs(read_fd, &st) == 0;
    int flags = 0;
    // Linux 5.2 and later can fold case per folder on ext4 and f2fs (and tmpfs since 6.13).
    constexpr int casefold_flag = 0x40000000;
    const bool folds_case = ioctl(read_fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & casefold_flag) != 0;
    close(read_fd);
    if (!known || folds_case) return false;
    switch (static_cast<unsigned long>(st.f_type)) {
        case EXT4_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case XFS_SUPER_MAGIC:
        case TMPFS_MAGIC:
        case F2FS_SUPER_MAGIC: return true;
        default: return false;
    }
#else
    return false;
#endif
}

std::optional<FileIdentity> FolderAccess::identity() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

std::optional<std::size_t> FolderAccess::name_max() const {
    if (fd_ < 0) return std::nullopt;
    errno = 0;
    const long limit = fpathconf(fd_, _PC_NAME_MAX);
    if (limit <= 0) return std::nullopt;
    return static_cast<std::size_t>(limit);
}

std::size_t name_length(std::string_view name) { return name.size(); }

std::optional<EntryKind> FolderAccess::lookup(const std::string& name) const {
    if (fd_ < 0 || !addressable(name)) return std::nullopt;
    std::string storage;
    return lookup_at(fd_, relative_to_folder(name, storage));
}

bool FolderAccess::exists(const std::string& name) const { return lookup(name).has_value(); }

bool FolderAccess::holds(const std::string& name) const { return inode_of(name).has_value(); }

std::optional<std::uint64_t> FolderAccess::inode_of(const std::string& name) const {
    if (fd_ < 0 || !addressable(name)) return std::nullopt;
    std::string storage;
    struct stat st {};
    if (fstatat(fd_, relative_to_folder(name, storage), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return st.st_ino;
}

std::optional<EntryDetails> FolderAccess::details_of(const std::string& name) const {
    if (fd_ < 0 || !addressable(name)) return std::nullopt;
    std::string storage;
    struct stat st {};
    if (fstatat(fd_, relative_to_folder(name, storage), &st, 0) != 0) return std::nullopt;
    constexpr std::int64_t ns_per_second = 1'000'000'000;
    return EntryDetails{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                        static_cast<std::uint64_t>(st.st_size),
                        static_cast<std::int64_t>(st.st_mtim.tv_sec) * ns_per_second + st.st_mtim.tv_nsec};
}

std::error_code FolderAccess::rename_no_replace(const std::string& from, const std::string& to) {
    if (fd_ < 0) return open_error_;
    if (!addressable(from) || !addressable(to)) return std::make_error_code(std::errc::invalid_argument);
    std::string from_storage;
    std::string to_storage;
    return rename_no_replace_at(fd_, relative_to_folder(from, from_storage), relative_to_folder(to, to_storage),
                                rename_support_);
}

}  // namespace engine::fs
