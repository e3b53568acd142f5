/*
 * Answers questions about paths and folder entries and renames without replacing. The free
 * functions take whole paths; FolderAccess keeps a folder and joins entry names to it before
 * calling them. Lookup errors read as absence, whereas read_folder throws when the folder cannot
 * be listed and visit_entries turns that into false.
 */
#include "engine/file_system.h"

#include <windows.h>

#include "engine/path_text.h"

namespace engine::fs {
namespace {

namespace std_fs = std::filesystem;

std::filesystem::path joined(const std_fs::path& folder, const std::string& name) {
    std_fs::path path = folder;
    // Appends text because operator/ would drop the folder for an absolute `name`. "C:\a" gains a
    // separator before the name; "C:\a\" has no filename part and gains none.
    if (path.has_filename()) path += std_fs::path::preferred_separator;
    path += path_from_utf8(name);
    return path;
}

}  // namespace

bool exists(const std_fs::path& path) { return lookup(path).has_value(); }

// An absent entry gives an empty optional, which equals no kind, so the answer is false.
bool is_existing_folder(const std_fs::path& path) { return lookup(path) == EntryKind::folder; }

bool is_regular_file(const std_fs::path& path) { return lookup(path) == EntryKind::regular_file; }

std::optional<EntryKind> lookup(const std_fs::path& path) {
    std::error_code ec;
    const auto status = std_fs::status(path, ec);
    if (ec || !std_fs::exists(status)) return std::nullopt;
    if (std_fs::is_regular_file(status)) return EntryKind::regular_file;
    if (std_fs::is_directory(status)) return EntryKind::folder;
    return EntryKind::other;
}

std::vector<FolderEntry> read_folder(const std_fs::path& folder) {
    std::vector<FolderEntry> entries;
    for (const auto& e : std_fs::directory_iterator(folder)) {
        std::error_code ec;
        const auto status = e.status(ec);
        // Skips just this entry; the error code keeps one failing status from ending the whole
        // listing.
        if (ec) continue;
        const EntryKind kind = std_fs::is_regular_file(status) ? EntryKind::regular_file
                               : std_fs::is_directory(status)  ? EntryKind::folder
                                                               : EntryKind::other;
        const DWORD attributes = GetFileAttributesW(e.path().c_str());
        // INVALID_FILE_ATTRIBUTES has all bits set, so without this test a failed query would
        // count as hidden.
        const bool hidden = attributes != INVALID_FILE_ATTRIBUTES &&
                            (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
        entries.push_back({utf8_from_path(e.path().filename()), kind, false, hidden});
    }
    return entries;
}

std::error_code rename_no_replace(const std_fs::path& from, const std_fs::path& to) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the destination exists.
    if (MoveFileExW(from.c_str(), to.c_str(), 0)) return {};
    return {static_cast<int>(GetLastError()), std::system_category()};
}

FolderAccess::FolderAccess(const std_fs::path& folder) : folder_(folder) {}

FolderAccess::~FolderAccess() = default;

bool FolderAccess::visit_entries(const EntryVisitor& visit) const {
    try {
        // The listing is complete before the first visit, so an unreadable folder gives false with
        // nothing visited.
        for (const auto& entry : read_folder(folder_)) visit({entry.name, entry.kind, entry.dangling, 0});
        return true;
    } catch (const std_fs::filesystem_error&) {
        return false;
    }
}

// NTFS and FAT ignore letter case, so a name that is not listed may still name an entry.
bool FolderAccess::compares_names_exactly() const { return false; }

std::optional<std::size_t> FolderAccess::name_max() const { return std::nullopt; }

std::optional<EntryKind> FolderAccess::lookup(const std::string& name) const {
    // The qualifier is needed: a plain `lookup` would find this member instead of the free
    // function.
    return fs::lookup(joined(folder_, name));
}

bool FolderAccess::exists(const std::string& name) const { return lookup(name).has_value(); }

// Every entry that exists gets 0, so the result tells presence from absence but never one entry
// from another.
std::optional<std::uint64_t> FolderAccess::inode_of(const std::string& name) const {
    if (!holds(name)) return std::nullopt;
    return 0;
}

bool FolderAccess::holds(const std::string& name) const {
    std::error_code ec;
    // Looks at a link itself, so a dangling link holds its name here although exists denies it.
    return std_fs::exists(std_fs::symlink_status(joined(folder_, name), ec));
}

std::error_code FolderAccess::rename_no_replace(const std::string& from, const std::string& to) {
    return fs::rename_no_replace(joined(folder_, from), joined(folder_, to));
}

}  // namespace engine::fs
