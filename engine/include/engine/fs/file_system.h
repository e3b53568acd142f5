#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/fs/file_identity.h"

// The platform's file-system services as the rename rules need them. Every lookup follows links.
namespace engine::fs {

enum class EntryKind { regular_file, folder, other };

struct FolderEntry {
    std::string name;
    EntryKind kind;
    // A link whose target is missing: listed as `other`, yet a lookup that follows links finds nothing.
    bool dangling = false;
    // The hidden or system attribute, which only Windows keeps; elsewhere an entry is hidden by its name.
    bool hidden_attribute = false;
};

// What ordering needs of one entry, links followed (the file a link names, not the link).
struct EntryDetails {
    // Together the file's identity: the same file reached twice has the same pair.
    std::uint64_t device;
    std::uint64_t file_number;
    std::uint64_t size;
    // Last modification, in nanoseconds since 1970-01-01 00:00 UTC.
    std::int64_t modified_ns;
};

// What a folder reading hands over per entry. The name is valid only during the call.
struct EntryInfo {
    std::string_view name;
    EntryKind kind;
    // A link whose target is missing: `other`, yet a lookup that follows links finds nothing.
    bool dangling;
    // The file system's number for the entry itself (not a link's target), as the listing reports it.
    std::uint64_t inode;
    // The hidden or system attribute (Windows only).
    bool hidden_attribute = false;
    // Given where the listing itself tells them (Windows, for an entry that is no link); elsewhere
    // FolderAccess::details_of asks for them.
    std::optional<EntryDetails> details = std::nullopt;
};
using EntryVisitor = std::function<void(const EntryInfo&)>;

bool exists(const std::filesystem::path& path);
bool is_existing_folder(const std::filesystem::path& path);
bool is_regular_file(const std::filesystem::path& path);
// The kind of what `path` names, or nothing when no entry exists under it: one lookup answers both.
std::optional<EntryKind> lookup(const std::filesystem::path& path);

// Entries directly inside `folder` in the order the file system lists them, "." and ".." left out, each
// with the kind of what it names (links followed; a broken link is `other`). An entry that vanishes
// while it is read is left out. Throws std::filesystem::filesystem_error when the folder cannot be read.
std::vector<FolderEntry> read_folder(const std::filesystem::path& folder);

// Renames `from` to `to`, failing rather than replacing when `to` exists.
std::error_code rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to);

// What the folder's file system has shown it refuses, so that later renames do not ask again.
struct RenameSupport {
    bool no_replace_flag = true;
    bool hard_links = true;
};

// The entries of one folder, addressed by name, for work that touches many entries of the same folder. The
// folder is opened once and every call is made relative to it (openat on Linux, the native NtCreateFile on
// Windows), so no path is built or walked per entry. A name is joined to the folder as text: an absolute
// name stays inside the folder, and a name with an embedded NUL names nothing. On Windows a name is taken
// literally, without the Win32 rules that drop a trailing dot or turn CON into a device. When the folder
// cannot be opened, lookups say no and renames report why.
class FolderAccess {
public:
    explicit FolderAccess(const std::filesystem::path& folder);
    ~FolderAccess();
    FolderAccess(const FolderAccess&) = delete;
    FolderAccess& operator=(const FolderAccess&) = delete;

    // Calls `visit` for each of the folder's entries in the file system's order, typed as read_folder types
    // them; false when the folder cannot be read (it may still be searchable, so lookups by name work).
    bool visit_entries(const EntryVisitor& visit) const;
    // True where a name that is not listed cannot name an entry: the file system compares names byte for
    // byte (ext2/3/4, btrfs, xfs, tmpfs, f2fs) and the folder does not carry the case-folding attribute.
    bool compares_names_exactly() const;
    // The folder's own identity, which tells it from another folder later put at the same path; nothing
    // when the folder could not be opened.
    std::optional<FileIdentity> identity() const;
    // The longest entry name the folder's file system takes, counted as name_length counts; nothing when it
    // does not say.
    std::optional<std::size_t> name_max() const;

    std::optional<EntryKind> lookup(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Whether an entry of any kind holds `name`, links not followed: a dangling link still takes its name.
    bool holds(const std::string& name) const;
    // The file system's number for the entry under `name` (links not followed); nothing when none is there.
    std::optional<std::uint64_t> inode_of(const std::string& name) const;
    // Identity, size and modified time of what `name` names, links followed; nothing when nothing is there.
    std::optional<EntryDetails> details_of(const std::string& name) const;
    // Renames the entry `from` to `to` inside the folder, failing rather than replacing when `to` exists.
    std::error_code rename_no_replace(const std::string& from, const std::string& to);

private:
#if defined(_WIN32)
    // A handle the folder's entries are opened, renamed and listed through; null when it cannot be opened.
    void* handle_ = nullptr;
    std::error_code open_error_;
#else
    // A descriptor the folder can be read through, or -1 when it cannot.
    int open_for_reading() const;

    int fd_ = -1;
    std::error_code open_error_;
    RenameSupport rename_support_;
#endif
};

// A name's length as the file system counts it against name_max: bytes on POSIX, UTF-16 units on Windows.
std::size_t name_length(std::string_view name);

}  // namespace engine::fs
