/*
 * Turns Win32 error numbers and NTSTATUS values into std::error_code objects of a separate
 * category. The three functions all end in windows_error, which pairs the number with the single
 * WindowsCategory object; an NTSTATUS is first translated to a Win32 number. The text is looked up
 * only when message() is called, while a comparison with std::errc goes through
 * default_error_condition.
 */
#include "fs/windows_error.h"

#include <windows.h>
#include <winternl.h>

#include <string>

#include "text/wtf8.h"

namespace engine::fs {
namespace {

class WindowsCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "windows"; }

    std::string message(int code) const override {
        // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text and store its address
        // in `text`, hence the cast of a pointer to the pointer and the LocalFree below. Inserts
        // are ignored because no arguments are passed for placeholders such as %1.
        wchar_t* text = nullptr;
        const DWORD length =
            FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        if (length == 0 || text == nullptr) return "Windows 错误 " + std::to_string(static_cast<unsigned long>(code));
        std::u16string units(text, text + length);
        LocalFree(text);
        while (!units.empty() && (units.back() == u'\r' || units.back() == u'\n' || units.back() == u' ')) {
            units.pop_back();
        }
        return wtf8::from_utf16(units);
    }

    // So that callers can compare with std::errc, as they do on Linux.
    std::error_condition default_error_condition(int code) const noexcept override {
        switch (code) {
            case ERROR_FILE_EXISTS:
            case ERROR_ALREADY_EXISTS: return std::errc::file_exists;
            case ERROR_FILE_NOT_FOUND:
            case ERROR_PATH_NOT_FOUND: return std::errc::no_such_file_or_directory;
            case ERROR_ACCESS_DENIED: return std::errc::permission_denied;
            case ERROR_SHARING_VIOLATION:
            case ERROR_LOCK_VIOLATION: return std::errc::device_or_resource_busy;
            case ERROR_INVALID_NAME:
            case ERROR_INVALID_PARAMETER: return std::errc::invalid_argument;
            case ERROR_DIRECTORY: return std::errc::not_a_directory;
            case ERROR_DIR_NOT_EMPTY: return std::errc::directory_not_empty;
            case ERROR_DISK_FULL:
            case ERROR_HANDLE_DISK_FULL: return std::errc::no_space_on_device;
            case ERROR_REQUEST_ABORTED:
            case ERROR_OPERATION_ABORTED: return std::errc::operation_canceled;
            case ERROR_FILENAME_EXCED_RANGE: return std::errc::filename_too_long;
            case ERROR_WRITE_PROTECT: return std::errc::read_only_file_system;
            case ERROR_NOT_SAME_DEVICE: return std::errc::cross_device_link;
            // An unlisted code keeps its number in this category, so it equals no std::errc value.
            default: return {code, *this};
        }
    }
};

// Error categories compare by address, so the codes must share this one static object for equal
// numbers to compare equal.
const WindowsCategory& windows_category() {
    static const WindowsCategory category;
    return category;
}

}  // namespace

std::error_code windows_error(unsigned long code) { return {static_cast<int>(code), windows_category()}; }

// To be called straight after the failure: another API call in between can replace the thread's
// last error.
std::error_code last_windows_error() { return windows_error(GetLastError()); }

std::error_code nt_error(long status) { return windows_error(RtlNtStatusToDosError(static_cast<NTSTATUS>(status))); }

}  // namespace engine::fs
