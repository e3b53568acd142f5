#pragma once

#include <cstddef>
#include <string>
#include <system_error>
#include <vector>

// What came of moving a copy pass's copies to the trash, as data for the summary.
namespace history {

struct TrashOutcome {
    std::size_t trashed = 0;
    // Copy names, in pass order: changed since the pass, gone, or refused by the trash.
    std::vector<std::string> changed;
    std::vector<std::string> missing;
    struct Refused {
        std::string name;
        std::string reason;
    };
    std::vector<Refused> refused;
    // Stopped at the user's request before every copy was looked at.
    bool cancelled = false;
    // Writing down in the record that its copies are gone failed.
    std::error_code mark_error;
};

}  // namespace history
