#pragma once

#include <filesystem>
#include <string>

// Sets the immutable attribute (chattr +i) on an entry for as long as the object lives, so that the kernel
// itself refuses to rename it. Needs a file system that keeps the attribute (ext4 here) and
// CAP_LINUX_IMMUTABLE; where either is missing the entry is left alone and why_not() says why.
class ImmutableEntry {
public:
    explicit ImmutableEntry(const std::filesystem::path& entry);
    ~ImmutableEntry();
    ImmutableEntry(const ImmutableEntry&) = delete;
    ImmutableEntry& operator=(const ImmutableEntry&) = delete;

    bool applied() const { return why_not_.empty(); }
    const std::string& why_not() const { return why_not_; }

private:
    std::filesystem::path entry_;
    std::string why_not_;
};
