/*
 * Builds a mounted exFAT volume in steps that each need the one before: work folder, image file,
 * format, loop device, mount. The steps that must be undone leave a trace in a member as soon as
 * they succeed, and the destructor goes by those members, so a set-up that stops halfway is still
 * cleared away. The reason text doubles as the state: while it is empty, the volume counts as
 * ready.
 */
#include "tests/engine/support/exfat_volume.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <system_error>

#include "tests/engine/support/run_program.h"

namespace std_fs = std::filesystem;

namespace {

constexpr off_t image_bytes = 32 * 1024 * 1024;

std::string failure_of(const std::string& what, const ProgramRun& run) {
    if (!run.started) return what + ": the program could not be started (is it installed?)";
    return what + " failed with exit code " + std::to_string(run.exit_code) + ": " + run.output;
}

}  // namespace

ExfatVolume::ExfatVolume() {
    // An empty reason would read as ready, so a failure that gave none gets a general one.
    if (!set_up() && why_not_.empty()) why_not_ = "the exFAT volume could not be set up";
}

bool ExfatVolume::set_up() {
    if (geteuid() != 0) {
        why_not_ = "attaching a loop device and mounting need root";
        return false;
    }
    // Opened only as a probe, so that a missing device is reported before anything is created.
    const int fuse = open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fuse < 0) {
        why_not_ = "/dev/fuse cannot be opened: " + std::generic_category().message(errno);
        return false;
    }
    close(fuse);

    std::string pattern = (std_fs::temp_directory_path() / "renamer_exfat_XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it is given the string's own buffer.
    if (!mkdtemp(pattern.data())) {
        why_not_ = "cannot create a work folder: " + std::generic_category().message(errno);
        return false;
    }
    work_dir_ = pattern;
    const std_fs::path image = work_dir_ / "volume.img";
    const int image_fd = open(image.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    if (image_fd < 0 || ftruncate(image_fd, image_bytes) != 0) {
        // The message is built before close, which could change errno.
        why_not_ = "cannot create the image file: " + std::generic_category().message(errno);
        if (image_fd >= 0) close(image_fd);
        return false;
    }
    close(image_fd);

    if (const auto run = run_program({"mkfs.exfat", image.string()}); run.exit_code != 0) {
        why_not_ = failure_of("mkfs.exfat", run);
        return false;
    }
    const auto attach = run_program({"losetup", "--find", "--show", image.string()});
    if (attach.exit_code != 0) {
        why_not_ = failure_of("losetup (no free loop device?)", attach);
        return false;
    }
    // losetup --show prints the device path and a line end; only the path is kept.
    loop_device_ = attach.output.substr(0, attach.output.find('\n'));

    mount_point_ = work_dir_ / "mnt";
    std_fs::create_directory(mount_point_);
    if (const auto run =
            run_program({"mount.exfat-fuse", loop_device_, mount_point_.string()}, ProgramOutput::discarded);
        run.exit_code != 0) {
        why_not_ = failure_of("mount.exfat-fuse", run);
        return false;
    }
    mounted_ = true;
    return true;
}

ExfatVolume::~ExfatVolume() {
    if (mounted_ && run_program({"umount", mount_point_.string()}).exit_code != 0) {
        // Something still holds the mount; detach it so the machine is left clean once that lets go.
        run_program({"umount", "--lazy", mount_point_.string()});
    }
    // A loop device still held by the exiting FUSE daemon is released by the kernel when it lets go.
    if (!loop_device_.empty()) run_program({"losetup", "--detach", loop_device_});
    // Comes after the unmount, since remove_all would otherwise descend into the mounted volume.
    // The error_code form keeps a failed removal from throwing out of the destructor.
    if (!work_dir_.empty()) {
        std::error_code ec;
        std_fs::remove_all(work_dir_, ec);
    }
}
