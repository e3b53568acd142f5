#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

// Tests run as root on the build machine, and root reads any folder whatever its permission bits say.
// While this object lives, the calling thread's file accesses are checked as those of the user and group
// nobody, so that permission bits take effect.
class UnprivilegedFileAccess {
public:
    UnprivilegedFileAccess() {
        if (geteuid() != 0) {
            active_ = true;
            return;
        }
        previous_gid_ = setfsgid(nobody);
        previous_uid_ = setfsuid(nobody);
        // Both calls report the previous id whether or not they succeeded; an invalid id asks for the current one.
        active_ = setfsuid(static_cast<uid_t>(-1)) == static_cast<int>(nobody) &&
                  setfsgid(static_cast<gid_t>(-1)) == static_cast<int>(nobody);
    }
    ~UnprivilegedFileAccess() {
        if (geteuid() != 0) return;
        setfsuid(static_cast<uid_t>(previous_uid_));
        setfsgid(static_cast<gid_t>(previous_gid_));
    }
    UnprivilegedFileAccess(const UnprivilegedFileAccess&) = delete;
    UnprivilegedFileAccess& operator=(const UnprivilegedFileAccess&) = delete;

    // False where the platform refused to drop the privileges; the test then cannot show the failure.
    bool active() const { return active_; }

private:
    static constexpr unsigned nobody = 65534;
    int previous_uid_ = 0;
    int previous_gid_ = 0;
    bool active_ = false;
};
