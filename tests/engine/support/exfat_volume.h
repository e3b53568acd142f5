#pragma once

#include <filesystem>
#include <string>

// A fresh exFAT file system, case-insensitive like the file systems of the program's home platform: an
// image file formatted with mkfs.exfat, attached to a loop device and mounted through FUSE (exfat-fuse),
// and all of it torn down again. Where the machine cannot do this (not root, no /dev/fuse, no loop device,
// a tool missing), the volume is not ready and why_not() says why.
class ExfatVolume {
public:
    ExfatVolume();
    ~ExfatVolume();
    ExfatVolume(const ExfatVolume&) = delete;
    ExfatVolume& operator=(const ExfatVolume&) = delete;

    bool ready() const { return why_not_.empty(); }
    const std::string& why_not() const { return why_not_; }
    // The root folder of the mounted file system.
    const std::filesystem::path& root() const { return mount_point_; }

private:
    bool set_up();

    std::filesystem::path work_dir_;
    std::filesystem::path mount_point_;
    std::string loop_device_;
    bool mounted_ = false;
    std::string why_not_;
};
