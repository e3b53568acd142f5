#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

// What the Windows side of the file-system layer shares: extended-length paths, the sharing mode and owned
// handles.
namespace engine::fs {

// The `\\?\` form of `path`, made absolute and with "." and ".." resolved, every name otherwise taken
// literally: the Win32 rules that drop a trailing dot or space or turn CON into a device do not apply, and
// the 260-character limit is gone. Nothing for a path with an embedded NUL, which names no entry.
std::optional<std::wstring> long_path(const std::filesystem::path& path);

// Every entry is opened letting others read, write, rename and delete it meanwhile, as Explorer does, so
// that the program never holds up another one.
inline constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A handle closed when the object goes; null when nothing is open.
class Handle {
public:
    Handle() = default;
    explicit Handle(void* handle);
    ~Handle();
    Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    void* get() const { return handle_; }
    // Hands the handle over to the caller, who closes it.
    void* release() { return std::exchange(handle_, nullptr); }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    void* handle_ = nullptr;
};

}  // namespace engine::fs
