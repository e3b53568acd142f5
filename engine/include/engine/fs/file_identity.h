#pragma once

#include <cstdint>

namespace engine::fs {

// What tells one entry of a file system from every other while it exists: the device and the file's
// number on it (on Windows the volume's serial number and the file ID). Names change; this does not, as
// long as the volume stays mounted.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t number = 0;

    bool known() const { return device != 0 || number != 0; }
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

}  // namespace engine::fs
