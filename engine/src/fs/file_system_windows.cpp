#include "engine/fs/file_system.h"

#include <windows.h>
#include <winternl.h>

#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/testing/operation_delay.h"
#include "fs/windows_error.h"
#include "fs/windows_paths.h"
#include "text/wtf8.h"

// Entries are addressed through the native calls relative to one open handle of their folder, the way the
// Linux side uses openat: a name reaches the file system exactly as given (a trailing dot, "CON", a lone
// surrogate), no path is walked again per entry, and the 260-character limit of Win32 paths never applies.
extern "C" NTSTATUS NTAPI NtQueryDirectoryFile(HANDLE file, HANDLE event, PVOID apc_routine, PVOID apc_context,
                                               PIO_STATUS_BLOCK io, PVOID buffer, ULONG length,
                                               FILE_INFORMATION_CLASS info_class, BOOLEAN single_entry,
                                               PUNICODE_STRING file_name, BOOLEAN restart_scan);

namespace engine::fs {
namespace {

namespace std_fs = std::filesystem;

constexpr NTSTATUS status_no_more_files = static_cast<NTSTATUS>(0x80000006L);

// The UTF-16 form of a name relative to the folder, or nothing when the name cannot address an entry: an
// embedded NUL would cut it short, and a text that is not WTF-8 has no exact UTF-16 form. Slashes become
// backslashes, so that a path into a subfolder works as on Linux.
std::optional<std::wstring> native_name(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    const std::optional<std::u16string> units = wtf8::to_utf16(name);
    if (!units || units->size() * sizeof(wchar_t) > 0xFFFE) return std::nullopt;
    std::wstring wide(units->begin(), units->end());
    for (auto& c : wide) {
        if (c == L'/') c = L'\\';
    }
    if (wide == L".") wide.clear();  // the folder itself: an empty name relative to its handle
    return wide;
}

UNICODE_STRING counted(const std::wstring& text) {
    UNICODE_STRING s;
    s.Length = static_cast<USHORT>(text.size() * sizeof(wchar_t));
    s.MaximumLength = s.Length;
    s.Buffer = const_cast<wchar_t*>(text.data());
    return s;
}

// Opens `name` relative to `folder`; lookups and renames ignore letter case, as everywhere on Windows.
NTSTATUS open_relative(HANDLE folder, const std::wstring& name, ACCESS_MASK access, ULONG options, Handle& out) {
    UNICODE_STRING object_name = counted(name);
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &object_name, OBJ_CASE_INSENSITIVE, folder, nullptr);
    IO_STATUS_BLOCK io{};
    HANDLE handle = nullptr;
    const NTSTATUS status =
        NtCreateFile(&handle, access | SYNCHRONIZE, &attributes, &io, nullptr, 0, share_all, FILE_OPEN,
                     options | FILE_SYNCHRONOUS_IO_NONALERT | FILE_OPEN_FOR_BACKUP_INTENT, nullptr, 0);
    if (NT_SUCCESS(status)) out = Handle(handle);
    return status;
}

EntryKind kind_of_attributes(ULONG attributes) {
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::folder : EntryKind::regular_file;
}

std::optional<EntryKind> kind_of_handle(HANDLE handle) {
    FILE_BASIC_INFO info{};
    if (!GetFileInformationByHandleEx(handle, FileBasicInfo, &info, sizeof info)) return std::nullopt;
    if ((info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::folder;
    // A device or pipe reached through a link is no file a rename or copy could treat as one.
    return GetFileType(handle) == FILE_TYPE_DISK ? EntryKind::regular_file : EntryKind::other;
}

std::optional<std::uint64_t> index_of_handle(HANDLE handle) {
    IO_STATUS_BLOCK io{};
    FILE_INTERNAL_INFORMATION info{};
    if (!NT_SUCCESS(NtQueryInformationFile(handle, &io, &info, sizeof info, FileInternalInformation)))
        return std::nullopt;
    return static_cast<std::uint64_t>(info.IndexNumber.QuadPart);
}

// Renames the open entry to `to`, relative to `root` (or, with a null root, to the NT path `to`), never
// replacing an entry that holds the name.
std::error_code rename_open_entry(HANDLE entry, HANDLE root, const std::wstring& to) {
    testing::pace_operation();
    const std::size_t bytes = to.size() * sizeof(wchar_t);
    std::vector<unsigned char> buffer(offsetof(FILE_RENAME_INFORMATION, FileName) + bytes + sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFORMATION*>(buffer.data());
    info->ReplaceIfExists = FALSE;
    info->RootDirectory = root;
    info->FileNameLength = static_cast<ULONG>(bytes);
    std::memcpy(info->FileName, to.data(), bytes);
    IO_STATUS_BLOCK io{};
    const NTSTATUS status =
        NtSetInformationFile(entry, &io, info, static_cast<ULONG>(buffer.size()), FileRenameInformation);
    return NT_SUCCESS(status) ? std::error_code() : nt_error(status);
}

std::error_code invalid_name() { return std::make_error_code(std::errc::invalid_argument); }

// A FILETIME counts tenths of microseconds since 1601-01-01.
std::int64_t unix_nanoseconds(std::int64_t filetime) {
    constexpr std::int64_t unix_epoch_as_filetime = 116'444'736'000'000'000;
    return (filetime - unix_epoch_as_filetime) * 100;
}

// Opens a folder for listing and for addressing its entries; where listing is refused, for addressing only.
Handle open_folder(const std_fs::path& folder, std::error_code& error) {
    const std::optional<std::wstring> path = long_path(folder.empty() ? std_fs::path(L".") : folder);
    if (!path) {
        error = invalid_name();
        return {};
    }
    for (const DWORD access : {DWORD{FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES | SYNCHRONIZE},
                               DWORD{FILE_TRAVERSE | FILE_READ_ATTRIBUTES | SYNCHRONIZE}}) {
        Handle handle(
            CreateFileW(path->c_str(), access, share_all, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        if (!handle) {
            error = last_windows_error();
            if (error != std::errc::permission_denied) return {};
            continue;
        }
        if (kind_of_handle(handle.get()) != EntryKind::folder) {
            error = windows_error(ERROR_DIRECTORY);
            return {};
        }
        error.clear();
        return handle;
    }
    return {};
}

// Calls `visit` for every entry of the open folder with its attributes; the error of the listing, if any.
template <typename Visit>
std::error_code list_folder(HANDLE folder, Visit&& visit) {
    std::vector<unsigned char> buffer(64 * 1024);
    BOOLEAN restart = TRUE;
    while (true) {
        IO_STATUS_BLOCK io{};
        const NTSTATUS status = NtQueryDirectoryFile(folder, nullptr, nullptr, nullptr, &io, buffer.data(),
                                                     static_cast<ULONG>(buffer.size()), FileIdBothDirectoryInformation,
                                                     FALSE, nullptr, restart);
        restart = FALSE;
        if (status == status_no_more_files) return {};
        if (!NT_SUCCESS(status)) return nt_error(status);
        for (std::size_t offset = 0;;) {
            const auto* e = reinterpret_cast<const FILE_ID_BOTH_DIR_INFORMATION*>(buffer.data() + offset);
            const std::u16string_view name(reinterpret_cast<const char16_t*>(e->FileName),
                                           e->FileNameLength / sizeof(wchar_t));
            if (name != u"." && name != u"..") visit(name, *e);
            if (e->NextEntryOffset == 0) break;
            offset += e->NextEntryOffset;
        }
    }
}

}  // namespace

bool exists(const std_fs::path& path) { return lookup(path).has_value(); }

bool is_existing_folder(const std_fs::path& path) { return lookup(path) == EntryKind::folder; }

bool is_regular_file(const std_fs::path& path) { return lookup(path) == EntryKind::regular_file; }

std::optional<EntryKind> lookup(const std_fs::path& path) {
    const std::optional<std::wstring> full = long_path(path);
    if (!full) return std::nullopt;
    const Handle handle(CreateFileW(full->c_str(), FILE_READ_ATTRIBUTES, share_all, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle) return std::nullopt;
    return kind_of_handle(handle.get());
}

std::vector<FolderEntry> read_folder(const std_fs::path& folder) {
    std::vector<FolderEntry> entries;
    const FolderAccess access(folder);
    const bool read = access.visit_entries([&](const EntryInfo& e) {
        entries.push_back({std::string(e.name), e.kind, e.dangling, e.hidden_attribute});
    });
    if (read) return entries;
    // Asked again only to say why: the folder could not be opened, or opened but not listed.
    std::error_code error;
    if (open_folder(folder, error)) error = windows_error(ERROR_ACCESS_DENIED);
    throw std_fs::filesystem_error("cannot read folder", folder, error);
}

std::error_code rename_no_replace(const std_fs::path& from, const std_fs::path& to) {
    const std::optional<std::wstring> from_path = long_path(from);
    const std::optional<std::wstring> to_path = long_path(to);
    if (!from_path || !to_path) return invalid_name();
    // The link itself moves, not what it points to.
    const Handle entry(CreateFileW(from_path->c_str(), DELETE | SYNCHRONIZE, share_all, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!entry) return last_windows_error();
    // `\\?\` and the NT namespace's `\??\` differ only in their second character.
    std::wstring nt_path = *to_path;
    nt_path[1] = L'?';
    return rename_open_entry(entry.get(), nullptr, nt_path);
}

FolderAccess::FolderAccess(const std_fs::path& folder) { handle_ = open_folder(folder, open_error_).release(); }

FolderAccess::~FolderAccess() { Handle closing(handle_); }

bool FolderAccess::visit_entries(const EntryVisitor& visit) const {
    if (!handle_) return false;
    // An entry that is no link lives on the folder's own volume, whose serial number completes its identity.
    DWORD volume_serial = 0;
    GetVolumeInformationByHandleW(handle_, nullptr, 0, &volume_serial, nullptr, nullptr, nullptr, 0);
    std::string name;
    const std::error_code ec =
        list_folder(handle_, [&](std::u16string_view units, const FILE_ID_BOTH_DIR_INFORMATION& e) {
            name = wtf8::from_utf16(units);
            const bool hidden = (e.FileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
            const auto inode = static_cast<std::uint64_t>(e.FileId.QuadPart);
            if ((e.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
                const EntryDetails details{volume_serial, inode, static_cast<std::uint64_t>(e.EndOfFile.QuadPart),
                                           unix_nanoseconds(e.LastWriteTime.QuadPart)};
                visit({name, kind_of_attributes(e.FileAttributes), false, inode, hidden, details});
            } else if (const std::optional<EntryKind> kind = lookup(name)) {
                visit({name, *kind, false, inode, hidden});
            } else if (holds(name)) {
                // A link whose target is missing is listed as other: it still takes its name.
                visit({name, EntryKind::other, true, inode, hidden});
            }
            // Otherwise it vanished between the listing and the lookup.
        });
    return !ec;
}

// NTFS and FAT ignore letter case, so a name that is not listed may still name an entry.
bool FolderAccess::compares_names_exactly() const { return false; }

std::optional<FileIdentity> FolderAccess::identity() const {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle_ || !GetFileInformationByHandle(handle_, &info)) return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber,
                        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

std::optional<std::size_t> FolderAccess::name_max() const {
    DWORD longest = 0;
    if (!handle_ || !GetVolumeInformationByHandleW(handle_, nullptr, 0, nullptr, &longest, nullptr, nullptr, 0) ||
        longest == 0) {
        return std::nullopt;
    }
    return longest;
}

// NTFS counts its 255-character limit in UTF-16 units, which a byte count of UTF-8 cannot stand for.
std::size_t name_length(std::string_view name) {
    const std::optional<std::u16string> units = wtf8::to_utf16(name);
    return units ? units->size() : name.size();
}

std::optional<EntryKind> FolderAccess::lookup(const std::string& name) const {
    const std::optional<std::wstring> native = native_name(name);
    if (!handle_ || !native) return std::nullopt;
    Handle entry;
    if (!NT_SUCCESS(open_relative(handle_, *native, FILE_READ_ATTRIBUTES, 0, entry))) return std::nullopt;
    return kind_of_handle(entry.get());
}

bool FolderAccess::exists(const std::string& name) const { return lookup(name).has_value(); }

bool FolderAccess::holds(const std::string& name) const { return inode_of(name).has_value(); }

std::optional<std::uint64_t> FolderAccess::inode_of(const std::string& name) const {
    const std::optional<std::wstring> native = native_name(name);
    if (!handle_ || !native) return std::nullopt;
    Handle entry;
    if (!NT_SUCCESS(open_relative(handle_, *native, FILE_READ_ATTRIBUTES, FILE_OPEN_REPARSE_POINT, entry))) {
        return std::nullopt;
    }
    return index_of_handle(entry.get());
}

std::optional<EntryDetails> FolderAccess::details_of(const std::string& name) const {
    const std::optional<std::wstring> native = native_name(name);
    if (!handle_ || !native) return std::nullopt;
    Handle entry;
    if (!NT_SUCCESS(open_relative(handle_, *native, FILE_READ_ATTRIBUTES, 0, entry))) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(entry.get(), &info)) return std::nullopt;
    const auto joined = [](DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; };
    const auto written =
        static_cast<std::int64_t>(joined(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime));
    return EntryDetails{info.dwVolumeSerialNumber, joined(info.nFileIndexHigh, info.nFileIndexLow),
                        joined(info.nFileSizeHigh, info.nFileSizeLow), unix_nanoseconds(written)};
}

std::error_code FolderAccess::rename_no_replace(const std::string& from, const std::string& to) {
    if (!handle_) return open_error_;
    const std::optional<std::wstring> from_native = native_name(from);
    const std::optional<std::wstring> to_native = native_name(to);
    if (!from_native || !to_native || from_native->empty() || to_native->empty()) return invalid_name();
    Handle entry;
    const NTSTATUS opened = open_relative(handle_, *from_native, DELETE, FILE_OPEN_REPARSE_POINT, entry);
    if (!NT_SUCCESS(opened)) return nt_error(opened);
    return rename_open_entry(entry.get(), handle_, *to_native);
}

}  // namespace engine::fs
