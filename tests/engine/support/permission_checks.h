#pragma once

#include <string>

// While the object lives, the calling thread's effective capabilities lack CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH, so permission bits bind even for root, as they do for every other user. Without
// those capabilities to begin with (not root) there is nothing to drop. why_not() explains a failure.
class PermissionChecks {
public:
    PermissionChecks();
    ~PermissionChecks();
    PermissionChecks(const PermissionChecks&) = delete;
    PermissionChecks& operator=(const PermissionChecks&) = delete;

    bool enforced() const { return why_not_.empty(); }
    const std::string& why_not() const { return why_not_; }

private:
    bool dropped_ = false;
    unsigned saved_effective_low_ = 0;
    std::string why_not_;
};
