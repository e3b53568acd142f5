#include "scratch_file.h"

#include <windows.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "engine/fs/file_system.h"
#include "engine/fs/stored_error.h"
#include "engine/text/path_text.h"

namespace spreadsheet {

namespace {

// As the Windows layer of the engine reports its own failures: in UTF-8, and comparable with std::errc.
std::error_code last_error() { return engine::fs::restore_error({static_cast<std::int32_t>(GetLastError()), 1}); }

// The `\\?\` form, past the 260-character limit. The folder and the target come from a save dialog, which
// gives neither a trailing dot nor a device name, so the system's own resolution of the path is kept.
std::wstring extended(const std::filesystem::path& path) {
    const std::wstring& native = path.native();
    if (native.starts_with(LR"(\\?\)")) return native;
    std::error_code ignored;
    std::wstring full = std::filesystem::absolute(path, ignored).native();
    std::replace(full.begin(), full.end(), L'/', L'\\');
    if (full.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + full.substr(2);
    return LR"(\\?\)" + full;
}

// Not the engine's temporary prefix: that marks names a rename moves through, and a journal may own them.
std::string scratch_name() {
    static constexpr char digits[] = "0123456789abcdef";
    std::random_device source;
    std::string name = ".qorvane-export-";
    for (int i = 0; i < 16; ++i) name.push_back(digits[source() % 16]);
    return name + ".partial";
}

std::filesystem::path folder_of(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

}  // namespace

void* ScratchFile::handle() const { return reinterpret_cast<HANDLE>(file_); }

std::string ScratchFile::name_for_library() const { return engine::utf8_from_path(extended(path_)); }

ScratchFile::ScratchFile(std::filesystem::path target, ExistingFile existing)
    : target_(std::move(target)), existing_(existing) {
    if (existing_ == ExistingFile::keep) {
        if (const auto kind = engine::fs::lookup(target_)) {
            error_ = std::make_error_code(*kind == engine::fs::EntryKind::folder ? std::errc::is_a_directory
                                                                                 : std::errc::file_exists);
            return;
        }
    }
    // CREATE_NEW makes a clash with another scratch file an error, not a shared file: draw again. The file is
    // shared for reading and writing, as a library that writes it by its name opens it while this handle,
    // which flushes it before the rename, stays open.
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 8; ++attempt) {
        path_ = folder_of(target_) / engine::path_from_utf8(scratch_name());
        handle = CreateFileW(extended(path_).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (handle == INVALID_HANDLE_VALUE) {
        error_ = last_error();
        return;
    }
    file_ = reinterpret_cast<std::intptr_t>(handle);
}

ScratchFile::~ScratchFile() {
    if (file_ != -1) CloseHandle(handle());
    if (!placed_ && !path_.empty() && !error_) DeleteFileW(extended(path_).c_str());
}

std::error_code ScratchFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(handle(), bytes.data(), chunk, &written, nullptr)) return last_error();
        bytes.remove_prefix(written);
    }
    return {};
}

// Windows offers no flush of a folder's entries to an ordinary program; NTFS journals the rename itself.
std::error_code ScratchFile::place() {
    if (!FlushFileBuffers(handle())) return last_error();
    CloseHandle(handle());
    file_ = -1;
    std::error_code error;
    if (existing_ == ExistingFile::keep) {
        error = engine::fs::rename_no_replace(path_, target_);
    } else if (engine::fs::lookup(target_) == engine::fs::EntryKind::folder) {
        // MoveFileExW says only "access denied" for a folder in the way.
        error = std::make_error_code(std::errc::is_a_directory);
    } else if (!MoveFileExW(extended(path_).c_str(), extended(target_).c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = last_error();
    }
    if (error) return error;
    placed_ = true;
    return {};
}

}  // namespace spreadsheet
