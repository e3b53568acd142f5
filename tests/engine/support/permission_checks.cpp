/*
 * Switches two effective capabilities of the calling thread off and on again through the raw
 * capget and capset system calls. The constructor saves the effective word, clears the two bits
 * and sets dropped_ only once capset has succeeded; without dropped_ the destructor does nothing.
 * Both must run on the same thread, since the kernel keeps capabilities per thread.
 */
#include "tests/engine/support/permission_checks.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <system_error>

namespace {

struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

// Both capabilities are numbered below 32, so they live in the first word of each set.
constexpr unsigned dac_bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool read_capabilities(Capabilities& caps) { return syscall(SYS_capget, &caps.header, caps.data) == 0; }
bool write_capabilities(Capabilities& caps) { return syscall(SYS_capset, &caps.header, caps.data) == 0; }

}  // namespace

PermissionChecks::PermissionChecks() {
    Capabilities caps;
    if (!read_capabilities(caps)) {
        why_not_ = "capget failed: " + std::generic_category().message(errno);
        return;
    }
    saved_effective_low_ = caps.data[0].effective;
    if ((caps.data[0].effective & dac_bits) == 0) return;
    // The permitted set keeps both bits, which is what lets the destructor raise them again.
    caps.data[0].effective &= ~dac_bits;
    if (!write_capabilities(caps)) {
        why_not_ = "capset failed: " + std::generic_category().message(errno);
        return;
    }
    dropped_ = true;
}

PermissionChecks::~PermissionChecks() {
    if (!dropped_) return;
    Capabilities caps;
    if (read_capabilities(caps)) {
        caps.data[0].effective = saved_effective_low_;
        write_capabilities(caps);
    }
}
