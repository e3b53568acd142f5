#include "engine/fs/file_copy.h"

#include <windows.h>

#include <set>
#include <string>
#include <utility>

#include "engine/testing/operation_delay.h"
#include "fs/windows_error.h"
#include "fs/windows_paths.h"

namespace engine::fs {
namespace {

namespace std_fs = std::filesystem;

CopyFailure cancellation(const std_fs::path& to) { return {to, std::make_error_code(std::errc::operation_canceled)}; }

DWORD CALLBACK ask_to_cancel(LARGE_INTEGER, LARGE_INTEGER, LARGE_INTEGER, LARGE_INTEGER, DWORD, DWORD, HANDLE, HANDLE,
                             LPVOID data) {
    const auto* cancelled = static_cast<const CopyCancel*>(data);
    return *cancelled && (*cancelled)() ? PROGRESS_CANCEL : PROGRESS_CONTINUE;
}

// The volume and file number of an open entry, which tell two names of one folder apart from two folders.
using EntryId = std::pair<DWORD, std::uint64_t>;

std::optional<EntryId> id_of(const std::wstring& path) {
    const Handle handle(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, share_all, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle || !GetFileInformationByHandle(handle.get(), &info)) return std::nullopt;
    return EntryId{info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

// CopyFileExW names neither side of a failure; a source that cannot even be opened for reading is the
// side to blame, otherwise the destination is.
std_fs::path failing_side(const std::wstring& from, const std_fs::path& from_path, const std_fs::path& to_path) {
    const Handle source(CreateFileW(from.c_str(), GENERIC_READ, share_all, nullptr, OPEN_EXISTING, 0, nullptr));
    return source ? to_path : from_path;
}

// CopyFileExW with COPY_FILE_FAIL_IF_EXISTS creates the destination exclusively and carries the content,
// the attributes and the times; with COPY_FILE_COPY_SYMLINK a link is copied as a link.
std::optional<CopyFailure> copy_entry(const std_fs::path& from, const std_fs::path& to, DWORD flags,
                                      const CopyCancel& cancelled) {
    testing::pace_operation();
    const std::optional<std::wstring> source = long_path(from);
    const std::optional<std::wstring> destination = long_path(to);
    if (!source || !destination) return CopyFailure{from, std::make_error_code(std::errc::invalid_argument)};
    // Asked once before the copy as well: the progress routine comes only with the first chunk written.
    if (cancelled && cancelled()) return cancellation(to);
    BOOL cancel_flag = FALSE;
    const CopyCancel* data = &cancelled;
    if (CopyFileExW(source->c_str(), destination->c_str(), cancelled ? ask_to_cancel : nullptr,
                    const_cast<CopyCancel*>(data), &cancel_flag, flags | COPY_FILE_FAIL_IF_EXISTS)) {
        return std::nullopt;
    }
    const std::error_code error = last_windows_error();
    // A cancelled copy has already deleted what it wrote.
    if (error == std::errc::operation_canceled) return cancellation(to);
    return CopyFailure{failing_side(*source, from, to), error};
}

class TreeCopy {
public:
    explicit TreeCopy(const CopyCancel& cancelled) : cancelled_(cancelled) {}

    std::vector<CopyFailure> failures;
    bool cancelled = false;

    void copy_folder(const std_fs::path& from, const std_fs::path& to) {
        const std::optional<std::wstring> source = long_path(from);
        const std::optional<std::wstring> destination = long_path(to);
        if (!source || !destination) {
            failures.push_back({from, std::make_error_code(std::errc::invalid_argument)});
            return;
        }
        std::vector<std::pair<std::wstring, DWORD>> entries;
        if (!read_entries(from, *source, entries)) return;
        // Reading before creating keeps a destination directly inside `from` out of the listing; one deeper
        // down shows up when its parent is read, and is passed over rather than copied into itself.
        if (const auto id = id_of(*source); id && created_folders_.contains(*id)) return;

        if (!CreateDirectoryW(destination->c_str(), nullptr)) {
            failures.push_back({to, last_windows_error()});
            return;
        }
        if (const auto id = id_of(*destination)) created_folders_.insert(*id);
        for (const auto& [name, attributes] : entries) {
            if (cancelled || (cancelled = cancelled_ && cancelled_())) return;
            const std_fs::path child_from = from / name;
            const std_fs::path child_to = to / name;
            if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
                add(copy_entry(child_from, child_to, COPY_FILE_COPY_SYMLINK, cancelled_));
            } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                copy_folder(child_from, child_to);
            } else {
                add(copy_entry(child_from, child_to, 0, cancelled_));
            }
        }
        // Times and attributes come last: filling the folder changes its times, and a read-only
        // attribute would have been in the way.
        copy_folder_times_and_attributes(*source, *destination, to);
    }

private:
    const CopyCancel& cancelled_;
    std::set<EntryId> created_folders_;

    void add(std::optional<CopyFailure> failure) {
        if (!failure) return;
        if (failure->error == std::errc::operation_canceled) {
            cancelled = true;
        } else {
            failures.push_back(std::move(*failure));
        }
    }

    bool read_entries(const std_fs::path& from, const std::wstring& source,
                      std::vector<std::pair<std::wstring, DWORD>>& entries) {
        WIN32_FIND_DATAW found{};
        const std::wstring pattern = source + L"\\*";
        HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                         FIND_FIRST_EX_LARGE_FETCH);
        if (search == INVALID_HANDLE_VALUE) {
            failures.push_back({from, last_windows_error()});
            return false;
        }
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") entries.emplace_back(name, found.dwFileAttributes);
        } while (FindNextFileW(search, &found));
        const DWORD last = GetLastError();
        FindClose(search);
        if (last == ERROR_NO_MORE_FILES) return true;
        failures.push_back({from, windows_error(last)});
        return false;
    }

    void copy_folder_times_and_attributes(const std::wstring& source, const std::wstring& destination,
                                          const std_fs::path& to) {
        FILE_BASIC_INFO info{};
        {
            const Handle handle(CreateFileW(source.c_str(), FILE_READ_ATTRIBUTES, share_all, nullptr, OPEN_EXISTING,
                                            FILE_FLAG_BACKUP_SEMANTICS, nullptr));
            if (!handle || !GetFileInformationByHandleEx(handle.get(), FileBasicInfo, &info, sizeof info)) {
                failures.push_back({to, last_windows_error()});
                return;
            }
        }
        const Handle handle(CreateFileW(destination.c_str(), FILE_WRITE_ATTRIBUTES, share_all, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        info.ChangeTime.QuadPart = 0;  // left for the system to keep
        if (!handle || !SetFileInformationByHandle(handle.get(), FileBasicInfo, &info, sizeof info)) {
            failures.push_back({to, last_windows_error()});
        }
    }
};

}  // namespace

std::optional<CopyFailure> copy_file_no_replace(const std_fs::path& from, const std_fs::path& to,
                                                const CopyCancel& cancelled) {
    if (const std::optional<std::wstring> source = long_path(from)) {
        const DWORD attributes = GetFileAttributesW(source->c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return CopyFailure{from, std::make_error_code(std::errc::is_a_directory)};
        }
    }
    return copy_entry(from, to, 0, cancelled);
}

std::vector<CopyFailure> copy_folder_tree_no_replace(const std_fs::path& from, const std_fs::path& to,
                                                     const CopyCancel& cancelled) {
    TreeCopy copy(cancelled);
    copy.copy_folder(from, to);
    if (!copy.cancelled) return std::move(copy.failures);
    // Every entry under `to` was created by this copy, `to` itself included (CreateDirectoryW fails on an
    // existing one).
    std::error_code ec;
    std_fs::remove_all(to, ec);
    return {cancellation(to)};
}

}  // namespace engine::fs
