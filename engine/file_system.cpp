#include "engine/file_system.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#if defined(__linux__)
#include <sys/random.h>
#endif
#if defined(__APPLE__)
#include <stdio.h>
#endif

namespace engine::fs {
namespace std_fs = std::filesystem;

#if defined(_WIN32)

bool exists(const std_fs::path& path) {
    std::error_code ec;
    return std_fs::exists(path, ec);
}

bool is_existing_folder(const std_fs::path& path) {
    std::error_code ec;
    return std_fs::is_directory(path, ec);
}

bool is_regular_file(const std_fs::path& path) {
    std::error_code ec;
    return std_fs::is_regular_file(path, ec);
}

std::vector<FolderEntry> read_folder(const std_fs::path& folder) {
    std::vector<FolderEntry> entries;
    for (const auto& e : std_fs::directory_iterator(folder)) {
        std::error_code ec;
        const auto status = e.status(ec);
        if (ec) continue;
        const EntryKind kind = std_fs::is_regular_file(status) ? EntryKind::regular_file
                               : std_fs::is_directory(status)  ? EntryKind::folder
                                                               : EntryKind::other;
        const auto u8 = e.path().filename().u8string();
        entries.push_back({std::string(u8.begin(), u8.end()), kind});
    }
    return entries;
}

std::error_code rename_no_replace(const std_fs::path& from, const std_fs::path& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), 0)) return {};
    return {static_cast<int>(GetLastError()), std::system_category()};
}

#else

namespace {

std::error_code last_error() { return {errno, std::generic_category()}; }

// The kernel reads a path only up to its first NUL, so a name with an embedded NUL would silently address
// a different entry. No entry can have such a name: lookups say no and renames refuse.
bool addressable(const std_fs::path& path) { return path.native().find('\0') == std::string::npos; }

EntryKind kind_of(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::regular_file;
    if (S_ISDIR(mode)) return EntryKind::folder;
    return EntryKind::other;
}

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

#if defined(__linux__)
// Without a no-replace rename from the file system, a link is still atomic about an existing target.
// Where links are not offered either, the existence test and the rename leave a window in which another
// program could create the target; nothing in this program writes there meanwhile, and the file systems
// concerned (FUSE-mounted FAT variants) have no better primitive.
std::error_code rename_without_flag(const std_fs::path& from, const std_fs::path& to) {
    struct stat st {};
    if (lstat(from.c_str(), &st) != 0) return last_error();
    if (S_ISREG(st.st_mode)) {
        if (link(from.c_str(), to.c_str()) == 0) {
            if (unlink(from.c_str()) == 0) return {};
            const auto ec = last_error();
            unlink(to.c_str());
            return ec;
        }
        if (errno == EEXIST) return last_error();
    }
    struct stat target {};
    if (lstat(to.c_str(), &target) == 0) return std::make_error_code(std::errc::file_exists);
    if (std::rename(from.c_str(), to.c_str()) == 0) return {};
    return last_error();
}
#endif

}  // namespace

bool exists(const std_fs::path& path) {
    struct stat st {};
    return addressable(path) && stat(path.c_str(), &st) == 0;
}

bool is_existing_folder(const std_fs::path& path) {
    struct stat st {};
    return addressable(path) && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_regular_file(const std_fs::path& path) {
    struct stat st {};
    return addressable(path) && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<FolderEntry> read_folder(const std_fs::path& folder) {
    if (!addressable(folder)) {
        throw std_fs::filesystem_error("cannot open folder", folder, std::make_error_code(std::errc::invalid_argument));
    }
    std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir) throw std_fs::filesystem_error("cannot open folder", folder, last_error());
    const int fd = dirfd(dir.get());
    std::vector<FolderEntry> entries;
    while (true) {
        errno = 0;
        const dirent* d = readdir(dir.get());
        if (!d) {
            if (errno != 0) throw std_fs::filesystem_error("cannot read folder", folder, last_error());
            break;
        }
        const std::string_view name = d->d_name;
        if (name == "." || name == "..") continue;
        EntryKind kind = EntryKind::other;
        switch (d->d_type) {
            case DT_REG: kind = EntryKind::regular_file; break;
            case DT_DIR: kind = EntryKind::folder; break;
            case DT_LNK:
            case DT_UNKNOWN: {
                // Only links and entries of unreported type need a lookup; the rest are typed by readdir.
                struct stat st {};
                if (fstatat(fd, d->d_name, &st, 0) != 0) {
                    if (errno == ENOENT && d->d_type == DT_UNKNOWN) continue;
                    break;
                }
                kind = kind_of(st.st_mode);
                break;
            }
            default: break;
        }
        entries.push_back({std::string(name), kind});
    }
    return entries;
}

std::error_code rename_no_replace(const std_fs::path& from, const std_fs::path& to) {
    if (!addressable(from) || !addressable(to)) return std::make_error_code(std::errc::invalid_argument);
#if defined(__linux__)
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return last_error();
    return rename_without_flag(from, to);
#elif defined(__APPLE__)
    if (renamex_np(from.c_str(), to.c_str(), RENAME_EXCL) == 0) return {};
    return last_error();
#else
    struct stat st {};
    if (lstat(to.c_str(), &st) == 0) return std::make_error_code(std::errc::file_exists);
    if (std::rename(from.c_str(), to.c_str()) == 0) return {};
    return last_error();
#endif
}

#endif

std::string random_uuid_hex() {
    std::array<unsigned char, 16> bytes{};
    std::size_t filled = 0;
#if defined(__linux__)
    // getrandom may be interrupted or, on an old kernel, missing; the random device covers what it leaves.
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
        } else if (got < 0 && errno != EINTR) {
            break;
        }
    }
#endif
    if (filled < bytes.size()) {
        std::random_device device;
        for (; filled < bytes.size(); ++filled) bytes[filled] = static_cast<unsigned char>(device());
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (unsigned char b : bytes) {
        out.push_back(hex[b >> 4]);
        out.push_back(hex[b & 0x0F]);
    }
    return out;
}

}  // namespace engine::fs
