#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <sys/mount.h>

// A tmpfs of a few pages mounted on an existing empty folder, to make copies fail for real: run out of
// space, or refuse every write when mounted read-only. Mounting needs root (CAP_SYS_ADMIN); where the
// machine refuses, `why_unavailable()` says why and tests skip. Declare it after the folder that holds
// the mount point, so that it is unmounted before that folder is removed.
class SmallMount {
public:
    enum class Access { read_write, read_only };

    SmallMount(std::filesystem::path mount_point, std::size_t size_kib, Access access = Access::read_write)
        : mount_point_(std::move(mount_point)) {
        std::filesystem::create_directories(mount_point_);
        const std::string options = "size=" + std::to_string(size_kib) + "k";
        const unsigned long flags = access == Access::read_only ? MS_RDONLY : 0;
        if (::mount("tmpfs", mount_point_.c_str(), "tmpfs", flags, options.c_str()) == 0) {
            mounted_ = true;
        } else {
            why_unavailable_ = std::string("cannot mount a small tmpfs here (root needed): ") + std::strerror(errno);
        }
    }
    ~SmallMount() {
        if (mounted_) ::umount2(mount_point_.c_str(), MNT_DETACH);
    }
    SmallMount(const SmallMount&) = delete;
    SmallMount& operator=(const SmallMount&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why_unavailable() const { return why_unavailable_; }
    const std::filesystem::path& path() const { return mount_point_; }

private:
    std::filesystem::path mount_point_;
    bool mounted_ = false;
    std::string why_unavailable_;
};
